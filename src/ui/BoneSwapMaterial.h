#pragma once
// A bone body's material swap: the materials it replaces and those that take their place.

#include "engine/Component.h"
#include "engine/template/FieldDecl.h"

#include <string>
#include <vector>

class BoneSwapMaterial : public engine::Component {
public:
    std::vector<std::string> org_materials; ///< names of the body materials replaced
    std::vector<std::string> dst_materials; ///< names of the materials shown instead

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("org_materials", &BoneSwapMaterial::org_materials).Add("dst_materials", &BoneSwapMaterial::dst_materials);
    }
};
