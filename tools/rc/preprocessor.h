// The C-like preprocessor in front of the script parser: #include, #define and #undef (object-like and
// function-like macros), #if/#ifdef/#ifndef/#elif/#else/#endif, #pragma once and #error. In an
// included .h or .c file only the directives count. RC_INVOKED is defined.
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "tools/rc/source_files.h"
#include "tools/rc/token.h"

namespace rc {

class Preprocessor {
public:
    Preprocessor(FileReader reader, std::vector<std::filesystem::path> includeDirectories);

    // The tokens of the script, macros expanded; throws CompileError.
    std::vector<Token> Run(const std::filesystem::path& script);

    // Every file read so far, the script first.
    const std::vector<std::filesystem::path>& Dependencies() const { return dependencies_; }

    // Reads a file that the script names (an icon), from the directory of the file naming it and
    // then the include directories.
    std::string ReadNamedFile(const std::string& name, const Location& where);

private:
    struct Macro {
        bool functionLike = false;
        std::vector<std::string> parameters;
        std::vector<Token> body;
    };
    struct Conditional {
        bool parentActive;
        bool active;
        bool taken;  // some branch of this #if has been active
        bool sawElse;
        Location where;
    };

    void ProcessFile(const std::filesystem::path& path, const std::string& text, int depth);
    void Directive(std::string_view line, const Location& where, int depth);
    void Define(std::string_view rest, const Location& where);
    void Include(std::string_view rest, const Location& where, int depth);
    bool Condition(std::span<const Token> tokens, const Location& where);
    bool Active() const { return conditionals_.empty() || conditionals_.back().active; }

    void Expand(std::span<const Token> input, std::vector<Token>& output, const Location& where);
    size_t ExpandCall(const Macro& macro, std::span<const Token> input, size_t open,
                      std::vector<Token>& output, const Location& where);

    // Looks for `name` beside the file naming it (when quoted) and in the include directories, and
    // records it as a dependency.
    struct File {
        std::filesystem::path path;
        std::string text;
    };
    std::optional<File> Open(const std::string& name, const Location& where, bool quoted);

    FileReader reader_;
    std::vector<std::filesystem::path> includeDirectories_;
    std::map<std::string, Macro> macros_;
    std::set<std::string> expanding_;
    std::set<std::filesystem::path> once_;
    std::vector<Conditional> conditionals_;
    std::vector<std::filesystem::path> dependencies_;
    std::vector<Token> output_;
};

}  // namespace rc
