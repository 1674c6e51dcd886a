/*
 * Turns a preprocessed script into a list of binary resources, one statement at a time. A
 * statement changes the current language, adds strings, or names a resource whose type keyword
 * picks the function that compiles its body. Finished resources pass through a check for
 * duplicates as they are read, while strings are collected over the whole script and appended as
 * blocks after the last statement. The current language is state shared by the statements that
 * follow it.
 */
#include "tools/rc/compiler.h"

#include <algorithm>

#include "tools/rc/preprocessor.h"
#include "tools/rc/statements.h"
#include "tools/rc/string_table.h"

namespace rc {
namespace {

std::string Describe(const ResourceId& id) { return id.name.empty() ? std::to_string(id.ordinal) : id.name; }

class ScriptCompiler {
public:
    explicit ScriptCompiler(const CompileOptions& options)
        : preprocessor_(options.reader, options.includeDirectories) {}

    // Moves the result out at the end, so an object serves for one run; CompileScript makes a new
    // one per call.
    CompiledScript Run(const std::filesystem::path& script) {
        TokenStream tokens(preprocessor_.Run(script));
        while (!tokens.AtEnd()) {
            Statement(tokens);
        }
        for (CompiledResource& block : strings_.Blocks()) {
            result_.resources.push_back(std::move(block));
        }
        result_.dependencies = preprocessor_.Dependencies();
        return std::move(result_);
    }

private:
    void Statement(TokenStream& tokens) {
        // This keyword and STRINGTABLE must be tested before ParseName, which accepts any
        // identifier and would take them for a resource name.
        if (tokens.TakeKeyword("LANGUAGE")) {
            language_ = ParseLanguage(tokens);
            return;
        }
        if (tokens.TakeKeyword("STRINGTABLE")) {
            strings_.Read(tokens, language_);
            return;
        }
        // Taken before the name is consumed, so that later errors about the whole resource point
        // at its first token.
        Location where = tokens.Peek().where;
        ResourceId name = ParseName(tokens);
        // Working on a copy keeps such a change from reaching the statements after this one.
        uint16_t language = language_;  // a LANGUAGE in the statement's header changes it
        std::vector<uint8_t> bytes;
        uint16_t type = 0;
        if (tokens.TakeKeyword("MENU")) {
            type = kMenu;
            bytes = CompileMenu(tokens, language);
        } else if (tokens.TakeKeyword("ACCELERATORS")) {
            type = kAccelerator;
            bytes = CompileAccelerators(tokens, language);
        } else if (tokens.Peek().IsKeyword("DIALOG") || tokens.Peek().IsKeyword("DIALOGEX")) {
            type = kDialog;
            bool extended = tokens.Next().IsKeyword("DIALOGEX");
            bytes = CompileDialog(tokens, extended, language);
        } else if (tokens.TakeKeyword("ICON")) {
            SkipMemoryOptions(tokens);
            std::string file =
                preprocessor_.ReadNamedFile(tokens.ExpectString("the icon's file name"), where);
            // One ICON statement can yield several resources, each with its own type and name, so
            // they are added here and the shared Add below is skipped.
            for (CompiledResource& resource : CompileIcon(name, language, file, nextIcon_, where)) {
                Add(resource.type, resource.name, resource.language, std::move(resource.bytes), where);
            }
            return;
        } else {
            tokens.Expected("MENU, ACCELERATORS, DIALOG, DIALOGEX or ICON");
        }
        Add(type, name, language, std::move(bytes), where);
    }

    // Type, name and language together identify a resource: menu 1 may exist in both 0x0409 and
    // 0x0407, but not twice in one of them.
    void Add(uint16_t type, const ResourceId& name, uint16_t language, std::vector<uint8_t> bytes,
             const Location& where) {
        bool duplicate = std::any_of(result_.resources.begin(), result_.resources.end(), [&](const auto& r) {
            return r.type == type && r.name == name && r.language == language;
        });
        if (duplicate) {
            throw CompileError(where,
                               "resource " + Describe(name) + " of this type and language is defined twice");
        }
        result_.resources.push_back(CompiledResource{type, name, language, std::move(bytes)});
    }

    Preprocessor preprocessor_;
    CompiledScript result_;
    StringTable strings_;
    uint16_t language_ = kDefaultLanguage;
    uint16_t nextIcon_ = 1;
};

}  // namespace

CompiledScript CompileScript(const std::filesystem::path& script, const CompileOptions& options) {
    return ScriptCompiler(options).Run(script);
}

}  // namespace rc
