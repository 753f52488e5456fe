#pragma once
// The process-wide holder of the four custom shaders and of their property identifiers,
// used by the tint components, the battle units and the hero rigs.

namespace engine {
class Shader;
}

class ConstShader {
public:
    static constexpr const char* kHsv = "Custom/HSVShader";
    static constexpr const char* kHsvTransparent = "Custom/HSVShaderTransparent";
    static constexpr const char* kUnlitTint = "Custom/Unlit/UnlitTint";
    static constexpr const char* kAdditiveAddColor = "Custom/AdditiveVertexColor_AddColor";

    const engine::Shader* hsv = nullptr;
    const engine::Shader* hsvTransparent = nullptr;
    const engine::Shader* unlitTint = nullptr;
    const engine::Shader* additiveVertex_addColor = nullptr;

    int _MultiColor = -1;
    int _AddColor = -1;
    int _HueShift = -1;
    int _Sat = -1;
    int _Val = -1;

    /// The instance, made and initialised on first use.
    static ConstShader& Ins();
    /// Finds the four shaders and takes the five property identifiers.
    void Init();
};
