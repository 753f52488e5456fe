// Feeds arbitrary text to the template reader and builds what it accepts into an object tree.
// Any outcome but a clean TemplateError, a refused resource path or a built tree is a fault.

#include "engine/Engine.h"
#include "engine/Resources.h"
#include "engine/template/Template.h"
#include "engine/template/TemplateLibrary.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Never destroyed: the handle table it uses is a static that may go first at exit.
    static engine::Engine& engine = *new engine::Engine();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::TemplateLibrary& library = engine::TemplateLibrary::Of(engine);
    try {
        engine::GameObject& root = library.Add(engine::Template::Parse("Fuzz/One", text));
        const engine::Json again = engine::TemplateLibrary::Capture(root).ToJson();
        library.Add(engine::Template::FromJson("Fuzz/Two", again));
        if (engine::GameObject* copy = library.Instantiate("Fuzz/One")) copy->Destroy();
    } catch (const engine::TemplateError&) {
    } catch (const engine::ResourcePathError&) {
    }
    library.Clear();
    engine.Frame();
    return 0;
}
