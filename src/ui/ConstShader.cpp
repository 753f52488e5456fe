/*
 * Builds one process-wide holder on first use and fills it with shader pointers and property ids,
 * which callers then read without a lookup by name.
 */
#include "ui/ConstShader.h"

#include "engine/render/Material.h"

ConstShader& ConstShader::Ins() {
    // The initialiser runs once, and Init finishes before a caller gets the reference. Nothing
    // here deletes the object, so it outlives static destruction.
    static ConstShader* instance = [] {
        auto* made = new ConstShader();
        made->Init();
        return made;
    }();
    return *instance;
}

void ConstShader::Init() {
    // The shader programs ship with the client: make their names known, then find them.
    for (const char* name : {kHsv, kHsvTransparent, kUnlitTint, kAdditiveAddColor})
        if (!engine::Shader::Find(name)) engine::Shader::Register(name);
    hsv = engine::Shader::Find(kHsv);
    hsvTransparent = engine::Shader::Find(kHsvTransparent);
    unlitTint = engine::Shader::Find(kUnlitTint);
    additiveVertex_addColor = engine::Shader::Find(kAdditiveAddColor);
    _MultiColor = engine::Shader::PropertyToId("_MultiColor");
    _AddColor = engine::Shader::PropertyToId("_AddColor");
    _HueShift = engine::Shader::PropertyToId("_HueShift");
    _Sat = engine::Shader::PropertyToId("_Sat");
    _Val = engine::Shader::PropertyToId("_Val");
}
