#include "tests/fuzz/parser_checks.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>

#include "tools/rc/compiler.h"
#include "tools/rc/diagnostic.h"
#include "win32/advapi/hive_text.h"

namespace vorpek::fuzz {
namespace {

namespace fs = std::filesystem;

const fs::path kSourceRoot = VORPEK_SOURCE_DIR;
const fs::path kResourceFolder = kSourceRoot / "shell" / "resources";
const fs::path kIncludeFolder = kSourceRoot / "win32" / "include";
const fs::path kScript = kResourceFolder / "fuzz.rc";

std::string ReadWhole(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The files a script may reach besides itself, read once: the program's resource header and icon
// and the platform headers. Nothing else on disk is served, so that no input can make the compiler
// read a device or wander the file system.
const std::map<std::string, std::string>& ServedFiles() {
    static const std::map<std::string, std::string> files = [] {
        std::map<std::string, std::string> read;
        for (const fs::path& path : {kResourceFolder / "resource.h", kResourceFolder / "vorpek.ico"})
            read[path.lexically_normal().string()] = ReadWhole(path);
        for (const fs::directory_entry& entry : fs::directory_iterator(kIncludeFolder))
            read[entry.path().lexically_normal().string()] = ReadWhole(entry.path());
        return read;
    }();
    return files;
}

int LineCount(std::string_view text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
}

// "file:line: message", where the file is one the compiler was given and the line lies in it (or
// just past its end, where the fault is a missing ending).
std::string CheckErrorMessage(std::string_view message, std::string_view script) {
    // No file the compiler is given has a colon in its path.
    const std::size_t lineStart = message.find(':');
    if (lineStart == std::string_view::npos) return "error without a file and line: " + std::string(message);
    const std::string file(message.substr(0, lineStart));
    int line = 0;
    const char* digits = message.data() + lineStart + 1;
    auto [end, fault] = std::from_chars(digits, message.data() + message.size(), line);
    if (fault != std::errc{} || end == digits || std::string_view(end, 2) != ": " ||
        message.size() <= static_cast<std::size_t>(end + 2 - message.data()))
        return "error not of the form file:line: message: " + std::string(message);

    std::optional<std::string_view> named;
    if (file == kScript.string()) named = script;
    if (auto served = ServedFiles().find(fs::path(file).lexically_normal().string());
        served != ServedFiles().end())
        named = served->second;
    if (!named) return "error names a file the compiler was not given: " + std::string(message);
    if (line < 1 || line > LineCount(*named) + 1)
        return "error names line " + std::to_string(line) + " of a file of " +
               std::to_string(LineCount(*named)) + " lines: " + std::string(message);
    return {};
}

}  // namespace

const fs::path& ScriptPath() { return kScript; }

rc::CompiledScript CompileBesideTheProgram(std::string_view text) {
    rc::CompileOptions options;
    options.includeDirectories = {kIncludeFolder};
    options.reader = [text](const fs::path& path) -> std::optional<std::string> {
        const fs::path normal = path.lexically_normal();
        if (normal == kScript) return std::string(text);
        auto served = ServedFiles().find(normal.string());
        if (served == ServedFiles().end()) return std::nullopt;
        return served->second;
    };
    return rc::CompileScript(kScript, options);
}

std::string CheckResourceScript(std::string_view text) {
    try {
        CompileBesideTheProgram(text);
    } catch (const rc::CompileError& error) {
        return CheckErrorMessage(error.what(), text);
    }
    // Any other exception escapes: the fuzzer reports it as the crash it is.
    return {};
}

std::string CheckHiveText(std::string_view text) {
    const win32::advapi::ParsedHive parsed = win32::advapi::ParseHive(text);
    if (!parsed.tree) {
        if (parsed.error.empty()) return "no tree and no error";
        if (parsed.errorLine < 1 || parsed.errorLine > LineCount(text) + 1)
            return "error names line " + std::to_string(parsed.errorLine) + " of a text of " +
                   std::to_string(LineCount(text)) + " lines: " + parsed.error;
        return {};
    }
    if (parsed.errorLine != 0 || !parsed.error.empty())
        return "a tree together with an error: " + parsed.error;
    const std::string formatted = win32::advapi::FormatHive(*parsed.tree);
    const win32::advapi::ParsedHive again = win32::advapi::ParseHive(formatted);
    if (!again.tree)
        return "the hive's own text does not parse: line " + std::to_string(again.errorLine) + ": " +
               again.error;
    if (*again.tree != *parsed.tree) return "the hive changes through its text form";
    return {};
}

}  // namespace vorpek::fuzz
