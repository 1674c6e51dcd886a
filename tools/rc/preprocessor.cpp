/*
 * Turns a script and the files it includes into one flat list of tokens with macros expanded. Run
 * reads the script and ProcessFile walks its logical lines: a line starting with # goes to
 * Directive, other active text through Tokenize and Expand into output_. Include calls ProcessFile
 * again, so nested files share the macro table, the stack of conditionals and the output. Expand
 * and ExpandCall call each other, with expanding_ holding the names in progress. Files are found
 * through Open, which also records dependencies, so the dependency list is complete only after the
 * last ReadNamedFile.
 */
#include "tools/rc/preprocessor.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

#include "tools/rc/condition.h"
#include "tools/rc/lexer.h"

namespace rc {
namespace {

constexpr int kMaximumIncludeDepth = 64;
// This is 1048576 tokens. Macros that each name the one before twice double the output at each
// level, so 21 levels would already give 2097152.
constexpr size_t kMaximumExpansion = 1 << 20;

// The line number is that of the first physical line, so errors in a continued line point to its
// start.
struct LogicalLine {
    std::string text;
    int line;
};

// Joins continued lines and blanks out comments, keeping string and character constants whole.
std::vector<LogicalLine> SplitLines(std::string_view text) {
    std::vector<LogicalLine> lines;
    LogicalLine current{"", 1};
    int line = 1;
    bool inComment = false;
    char quote = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\r') {
            continue;
        }
        if (c == '\\' && !inComment && (text.substr(i + 1, 1) == "\n" || text.substr(i + 1, 2) == "\r\n")) {
            // Moves to the newline, which the loop's own increment then skips, so the next line's
            // text is appended to the current one. This runs before the quote handling, so a
            // string can be continued as well.
            i = text.find('\n', i);
            ++line;
            continue;
        }
        if (c == '\n') {
            ++line;
            // An unclosed quote ends with its line; otherwise an apostrophe in the text of an
            // #error would hide the comments of the lines that follow.
            quote = 0;
            // A newline inside a block comment does not end the logical line, so text behind the
            // comment still belongs to the line where the comment began.
            if (!inComment) {
                lines.push_back(std::move(current));
                current = LogicalLine{"", line};
            }
            continue;
        }
        if (inComment) {
            if (c == '*' && text.substr(i + 1, 1) == "/") {
                inComment = false;
                current.text += ' ';
                ++i;
            }
            continue;
        }
        if (quote) {
            if (c == quote) {
                quote = 0;
            } else if (c == '\\' && i + 1 < text.size() && text[i + 1] != '\n') {
                current.text += c;
                c = text[++i];
            }
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '/' && text.substr(i + 1, 1) == "/") {
            // Stops one short of the newline, so that the loop's increment lands on it and it ends
            // the line as usual. Without a newline this is the last character and the loop
            // finishes.
            i = std::min(text.find('\n', i), text.size()) - 1;
            continue;
        } else if (c == '/' && text.substr(i + 1, 1) == "*") {
            inComment = true;
            ++i;
            continue;
        }
        current.text += c;
    }
    lines.push_back(std::move(current));
    return lines;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

// Splits "name rest" at the end of a leading identifier.
std::pair<std::string_view, std::string_view> SplitWord(std::string_view text) {
    text = Trim(text);
    size_t end = 0;
    while (end < text.size() && (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '_'))
        ++end;
    return {text.substr(0, end), text.substr(end)};
}

bool IsHeaderOnly(const std::filesystem::path& path) {
    std::string extension = path.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return extension == ".h" || extension == ".c";
}

}  // namespace

// An unreadable file gives nullopt, while an empty one gives an empty string. Open relies on the
// difference to go on to its next candidate.
std::optional<std::string> ReadDiskFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream contents;
    contents << in.rdbuf();
    return std::move(contents).str();
}

Preprocessor::Preprocessor(FileReader reader, std::vector<std::filesystem::path> includeDirectories)
    : reader_(std::move(reader)), includeDirectories_(std::move(includeDirectories)) {
    // The value 1 lets scripts test the name with #if as well as with #ifdef.
    macros_["RC_INVOKED"] = Macro{false, {}, {Token{TokenKind::Number, "1", 1, {}}}};
}

std::vector<Token> Preprocessor::Run(const std::filesystem::path& script) {
    std::optional<std::string> text = reader_(script);
    if (!text) {
        throw CompileError(Location{script.string(), 0}, "cannot open the script");
    }
    dependencies_.push_back(script);
    ProcessFile(script, *text, 0);
    return std::move(output_);
}

void Preprocessor::ProcessFile(const std::filesystem::path& path, const std::string& text, int depth) {
    const bool headerOnly = IsHeaderOnly(path);
    const size_t outerConditionals = conditionals_.size();
    for (const LogicalLine& line : SplitLines(text)) {
        Location where{path.string(), line.line};
        std::string_view trimmed = Trim(line.text);
        if (!trimmed.empty() && trimmed.front() == '#') {
            Directive(trimmed.substr(1), where, depth);
        } else if (Active() && !headerOnly && !trimmed.empty()) {
            Expand(Tokenize(trimmed, where), output_, where);
        }
    }
    // An #if must be closed in the file that opened it. The error points to the innermost open
    // #if, not to the end of the file.
    if (conditionals_.size() > outerConditionals) {
        throw CompileError(conditionals_.back().where, "#if without #endif");
    }
}

void Preprocessor::Directive(std::string_view line, const Location& where, int depth) {
    auto [name, rest] = SplitWord(line);
    if (name == "if" || name == "ifdef" || name == "ifndef") {
        bool value = false;
        if (Active()) {
            if (name == "if") {
                value = Condition(Tokenize(rest, where), where);
            } else {
                auto [macro, extra] = SplitWord(rest);
                if (macro.empty()) {
                    throw CompileError(where, "expected a macro name after #" + std::string(name));
                }
                value = macros_.contains(std::string(macro)) == (name == "ifdef");
            }
        }
        // An entry is pushed even in a skipped branch, with value still false, so that the inner
        // #endif is matched to its own #if. Active() is evaluated before the push and therefore
        // describes the surrounding code.
        conditionals_.push_back(Conditional{Active(), value, value, false, where});
        return;
    }
    if (name == "elif" || name == "else" || name == "endif") {
        if (conditionals_.empty()) {
            throw CompileError(where, "#" + std::string(name) + " without #if");
        }
        Conditional& conditional = conditionals_.back();
        if (name == "endif") {
            conditionals_.pop_back();
            return;
        }
        if (conditional.sawElse) {
            throw CompileError(where, "#" + std::string(name) + " after #else");
        }
        conditional.sawElse = name == "else";
        // The condition is evaluated only when the surrounding code is active and no earlier
        // branch was taken. For #if 0, #elif 1, #else, the #elif sets active and taken, and the
        // #else then finds taken set and stays inactive.
        bool take = conditional.parentActive && !conditional.taken &&
                    (name == "else" || Condition(Tokenize(rest, where), where));
        conditional.active = take;
        conditional.taken = conditional.taken || take;
        return;
    }
    if (!Active()) {
        return;  // other directives are not even read in a skipped branch
    }
    if (name == "define") {
        Define(rest, where);
    } else if (name == "undef") {
        macros_.erase(std::string(SplitWord(rest).first));
    } else if (name == "include") {
        Include(rest, where, depth);
    } else if (name == "pragma") {
        if (SplitWord(rest).first == "once") {
            once_.insert(std::filesystem::path(where.file).lexically_normal());
        }
    } else if (name == "error") {
        throw CompileError(where, "#error " + std::string(Trim(rest)));
    } else if (!name.empty()) {
        throw CompileError(where, "unknown directive #" + std::string(name));
    }
}

// The body is stored unexpanded and expanded at each use, so it sees the macros as they are
// defined then. A second #define of a name replaces the first without an error.
void Preprocessor::Define(std::string_view rest, const Location& where) {
    auto [name, body] = SplitWord(rest);
    if (name.empty() || std::isdigit(static_cast<unsigned char>(name.front()))) {
        throw CompileError(where, "expected a macro name after #define");
    }
    Macro macro;
    // A parenthesis right after the name, with no space, makes a function-like macro.
    if (!body.empty() && body.front() == '(') {
        macro.functionLike = true;
        size_t close = body.find(')');
        if (close == std::string_view::npos) {
            throw CompileError(where, "expected ')' in the parameters of macro " + std::string(name));
        }
        // For (a, b) a the parenthesis closes at index 5, so substr(1, 4) gives the parameter list
        // a, b without its parentheses.
        for (const Token& token : Tokenize(body.substr(1, close - 1), where)) {
            if (token.kind == TokenKind::Identifier) {
                macro.parameters.push_back(token.text);
            } else if (!token.IsPunctuator(",")) {
                throw CompileError(
                    where, "unexpected '" + token.text + "' in the parameters of macro " + std::string(name));
            }
        }
        body = body.substr(close + 1);
    }
    macro.body = Tokenize(body, where);
    macros_[std::string(name)] = std::move(macro);
}

// The first candidate that can be read wins. Quoted names try the directory of the file in where
// before the include directories; names in angle brackets skip that step.
std::optional<Preprocessor::File> Preprocessor::Open(const std::string& name, const Location& where,
                                                     bool quoted) {
    std::vector<std::filesystem::path> candidates;
    if (quoted) {
        candidates.push_back(std::filesystem::path(where.file).parent_path() / name);
    }
    for (const std::filesystem::path& directory : includeDirectories_) {
        candidates.push_back(directory / name);
    }
    for (const std::filesystem::path& candidate : candidates) {
        std::filesystem::path path = candidate.lexically_normal();
        if (std::optional<std::string> text = reader_(path)) {
            if (std::find(dependencies_.begin(), dependencies_.end(), path) == dependencies_.end()) {
                dependencies_.push_back(path);
            }
            return File{path, std::move(*text)};
        }
    }
    return std::nullopt;
}

void Preprocessor::Include(std::string_view rest, const Location& where, int depth) {
    rest = Trim(rest);
    // Picks the closing character that fits the opening one, or 0 if there is neither. The name is
    // not macro-expanded, so #include NAME is an error.
    char close = rest.empty() ? 0 : rest.front() == '"' ? '"' : rest.front() == '<' ? '>' : 0;
    size_t end = close ? rest.find(close, 1) : std::string_view::npos;
    if (end == std::string_view::npos) {
        throw CompileError(where, "expected \"file\" or <file> after #include");
    }
    std::string name(rest.substr(1, end - 1));
    std::optional<File> file = Open(name, where, close == '"');
    if (!file) {
        throw CompileError(where, "cannot open include file '" + name + "'");
    }
    if (once_.contains(file->path)) {
        return;
    }
    // The script has depth 0, so files run at depths up to 64. This limit ends the recursion of a
    // file that includes itself without a guard.
    if (depth >= kMaximumIncludeDepth) {
        throw CompileError(where, "#include nested too deeply");
    }
    ProcessFile(file->path, file->text, depth + 1);
}

std::string Preprocessor::ReadNamedFile(const std::string& name, const Location& where) {
    std::optional<File> file = Open(name, where, true);
    if (!file) {
        throw CompileError(where, "cannot open file '" + name + "'");
    }
    return std::move(file->text);
}

bool Preprocessor::Condition(std::span<const Token> tokens, const Location& where) {
    // `defined NAME` and `defined(NAME)` are answered before any macro is expanded.
    std::vector<Token> resolved;
    // Expanding first would turn defined(NAME) into defined(1) when NAME is 1. With parentheses
    // the name is two tokens on and i ends on the closing one; without them i ends on the name
    // itself.
    for (size_t i = 0; i < tokens.size(); ++i) {
        if (!tokens[i].Is(TokenKind::Identifier, "defined")) {
            resolved.push_back(tokens[i]);
            continue;
        }
        bool parenthesised = i + 1 < tokens.size() && tokens[i + 1].IsPunctuator("(");
        size_t nameIndex = i + (parenthesised ? 2 : 1);
        if (nameIndex >= tokens.size() || tokens[nameIndex].kind != TokenKind::Identifier ||
            (parenthesised && (nameIndex + 1 >= tokens.size() || !tokens[nameIndex + 1].IsPunctuator(")")))) {
            throw CompileError(where, "expected a macro name after 'defined'");
        }
        bool defined = macros_.contains(tokens[nameIndex].text);
        resolved.push_back(Token{TokenKind::Number, defined ? "1" : "0", defined ? 1 : 0, where});
        i = nameIndex + (parenthesised ? 1 : 0);
    }
    std::vector<Token> expanded;
    Expand(resolved, expanded, where);
    return EvaluateCondition(expanded, where);
}

// Appends to output, which may already hold earlier tokens. A name in expanding_ is passed through
// as it is, so #define A A gives A instead of endless recursion. A function-like macro without a
// following parenthesis is also an ordinary token.
void Preprocessor::Expand(std::span<const Token> input, std::vector<Token>& output, const Location& where) {
    for (size_t i = 0; i < input.size(); ++i) {
        const Token& token = input[i];
        auto found = token.kind == TokenKind::Identifier && !expanding_.contains(token.text)
                         ? macros_.find(token.text)
                         : macros_.end();
        if (found == macros_.end() ||
            (found->second.functionLike && (i + 1 >= input.size() || !input[i + 1].IsPunctuator("(")))) {
            output.push_back(token);
            // Tokens from a macro body carry the place of the #define; this replaces it with the
            // place of use, where errors should point and from where quoted file names are looked
            // up.
            output.back().where = where;
        } else if (!found->second.functionLike) {
            expanding_.insert(token.text);
            Macro macro = found->second;  // a copy: the table may change while expanding
            Expand(macro.body, output, where);
            expanding_.erase(token.text);
        } else {
            Macro macro = found->second;
            expanding_.insert(token.text);
            i = ExpandCall(macro, input, i + 1, output, where);
            expanding_.erase(token.text);
        }
        // For script lines output is output_, so the limit counts the tokens of the whole script
        // so far, not just those of one macro.
        if (output.size() > kMaximumExpansion) {
            throw CompileError(where, "macro expansion too large");
        }
    }
}

// Expects open to be the index of the opening parenthesis and returns that of the closing one,
// which the loop in Expand then steps over.
size_t Preprocessor::ExpandCall(const Macro& macro, std::span<const Token> input, size_t open,
                                std::vector<Token>& output, const Location& where) {
    const std::string& name = input[open - 1].text;
    std::vector<std::vector<Token>> arguments(1);
    int nesting = 0;
    size_t i = open + 1;
    for (; i < input.size(); ++i) {
        const Token& token = input[i];
        // Only a comma or parenthesis outside nested parentheses counts: (1, (2, 3)) has two
        // arguments, the second being (2, 3). The split works on unexpanded tokens, so a comma
        // that a macro would bring in does not separate arguments.
        if (token.IsPunctuator(")") && nesting == 0) {
            break;
        }
        if (token.IsPunctuator(",") && nesting == 0) {
            arguments.emplace_back();
            continue;
        }
        nesting += token.IsPunctuator("(") ? 1 : token.IsPunctuator(")") ? -1 : 0;
        arguments.back().push_back(token);
    }
    if (i >= input.size()) {
        throw CompileError(where, "unterminated call of macro " + name);
    }
    // Empty parentheses leave one empty argument in the list. That is right for a macro with one
    // parameter, but for a macro without parameters it must count as none.
    if (macro.parameters.empty() && arguments.size() == 1 && arguments[0].empty()) {
        arguments.clear();
    }
    if (arguments.size() != macro.parameters.size()) {
        throw CompileError(
            where, "macro " + name + " takes " + std::to_string(macro.parameters.size()) + " arguments");
    }
    // Arguments are expanded before they are put in; the result is scanned once more.
    std::vector<Token> substituted;
    for (const Token& token : macro.body) {
        auto parameter = std::find(macro.parameters.begin(), macro.parameters.end(), token.text);
        // The kind is tested too, so a string whose text equals a parameter's name is left alone.
        if (token.kind == TokenKind::Identifier && parameter != macro.parameters.end()) {
            Expand(arguments[parameter - macro.parameters.begin()], substituted, where);
        } else {
            substituted.push_back(token);
        }
    }
    // This second scan finds calls that the body itself makes: if TWICE(x) is ADD(x, x), then
    // TWICE(3) becomes ADD(3, 3), and ADD is expanded here.
    Expand(substituted, output, where);
    return i;
}

}  // namespace rc
