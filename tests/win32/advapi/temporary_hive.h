// A hive file in a folder of its own for the length of a test: VORPEK_REGISTRY_HIVE points the
// layer at it, and the folder goes when the test ends.
#pragma once

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

class TemporaryHive {
public:
    TemporaryHive() {
        std::string pattern = (std::filesystem::temp_directory_path() / "vorpek-hive-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::system_error(errno, std::system_category(), "mkdtemp");
        folder_ = pattern;
        path_ = folder_ / "registry.hive";
        if (const char* previous = std::getenv(kVariable)) previous_ = previous;
        ::setenv(kVariable, path_.c_str(), 1);
    }
    TemporaryHive(const TemporaryHive&) = delete;
    TemporaryHive& operator=(const TemporaryHive&) = delete;
    ~TemporaryHive() {
        if (previous_) {
            ::setenv(kVariable, previous_->c_str(), 1);
        } else {
            ::unsetenv(kVariable);
        }
        std::filesystem::remove_all(folder_);
    }

    const std::filesystem::path& path() const { return path_; }

    void Write(std::string_view text) const { std::ofstream(path_, std::ios::binary) << text; }

    // The file's bytes; empty when there is no file.
    std::string Read() const {
        std::ifstream file(path_, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

private:
    static constexpr const char* kVariable = "VORPEK_REGISTRY_HIVE";
    std::filesystem::path folder_;
    std::filesystem::path path_;
    std::optional<std::string> previous_;
};
