// vorpek_rc: compiles a resource script into a C++ source for the layer.
//   vorpek_rc [-I directory]... [-d depfile] -o output.cpp script.rc
// On an error it prints "file:line: message", writes nothing and exits with 1.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "tools/rc/compiler.h"
#include "tools/rc/generated_source.h"

namespace {

struct Arguments {
    std::vector<std::filesystem::path> includeDirectories;
    std::filesystem::path output;
    std::filesystem::path depfile;
    std::filesystem::path script;
};

// Returns false for a command line that main should answer with the usage text. An option takes
// its value from the next argument, so -Idir fails. So does a -o at the very end: hasValue is
// false, and its dash keeps it from being taken as the script. A second script path fails too.
bool Parse(int argc, char** argv, Arguments& arguments) {
    for (int i = 1; i < argc; ++i) {
        std::string argument = argv[i];
        bool hasValue = i + 1 < argc;
        if (argument == "-I" && hasValue) {
            arguments.includeDirectories.emplace_back(argv[++i]);
        } else if (argument == "-o" && hasValue) {
            arguments.output = argv[++i];
        } else if (argument == "-d" && hasValue) {
            arguments.depfile = argv[++i];
        } else if (!argument.starts_with("-") && arguments.script.empty()) {
            arguments.script = argument;
        } else {
            return false;
        }
    }
    return !arguments.output.empty() && !arguments.script.empty();
}

// Writes through a temporary file and a rename, so that a reader never sees half a file.
void WriteAtomically(const std::filesystem::path& path, const std::string& contents) {
    std::filesystem::path temporary = path;
    // The temporary file lies beside the target, so the rename stays within one directory.
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << contents;
        // Closing flushes the buffer, so a write that fails only at that point still shows in the
        // state tested next.
        out.close();
        if (!out) {
            std::filesystem::remove(temporary);
            throw std::runtime_error("cannot write " + temporary.string());
        }
    }
    std::filesystem::rename(temporary, path);
}

std::string EscapeForMake(const std::string& path) {
    std::string escaped;
    for (char c : path) {
        if (c == ' ' || c == '#') {
            escaped += '\\';
        } else if (c == '$') {
            escaped += '$';
        }
        escaped += c;
    }
    return escaped;
}

// Builds one make rule with the output path as it was given for the target. The dependencies are
// made absolute, so they do not hang on the directory make runs in.
std::string Depfile(const std::filesystem::path& output, const rc::CompiledScript& script) {
    std::string text = EscapeForMake(output.string()) + ":";
    for (const std::filesystem::path& dependency : script.dependencies) {
        text += " \\\n  " + EscapeForMake(std::filesystem::absolute(dependency).lexically_normal().string());
    }
    return text + "\n";
}

}  // namespace

int main(int argc, char** argv) {
    Arguments arguments;
    if (!Parse(argc, argv, arguments)) {
        std::cerr << "usage: vorpek_rc [-I directory]... [-d depfile] -o output.cpp script.rc\n";
        return 2;
    }
    try {
        rc::CompiledScript script = rc::CompileScript(arguments.script, {arguments.includeDirectories});
        // The script is compiled and the whole source text built before WriteAtomically is
        // entered, so an error in the script leaves an earlier output file untouched.
        WriteAtomically(arguments.output, rc::GeneratedSource(script, arguments.script.filename().string()));
        if (!arguments.depfile.empty()) {
            WriteAtomically(arguments.depfile, Depfile(arguments.output, script));
        }
    } catch (const std::exception& error) {
        std::cerr << error.what() << "\n";
        return 1;
    }
    return 0;
}
