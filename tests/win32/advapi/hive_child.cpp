// A second process on the same hive, for the tests that need one:
//   hive_child write PREFIX COUNT   sets PREFIX0 .. PREFIX<COUNT-1> to 0 .. COUNT-1, one call each
//   hive_child check NAME VALUE     exits 0 when NAME holds VALUE
// under HKEY_LOCAL_MACHINE\SOFTWARE\Shared, in the hive that VORPEK_REGISTRY_HIVE names.

#include <windows.h>

#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    if (argc != 4) return 2;
    const std::string mode = argv[1];
    const DWORD number = static_cast<DWORD>(std::strtoul(argv[3], nullptr, 10));
    HKEY key = nullptr;
    if (mode == "write") {
        if (RegCreateKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Shared", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                            &key, nullptr) != ERROR_SUCCESS)
            return 1;
        for (DWORD i = 0; i < number; ++i) {
            const std::string name = argv[2] + std::to_string(i);
            if (RegSetValueExA(key, name.c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&i),
                               sizeof i) != ERROR_SUCCESS)
                return 1;
        }
        return 0;
    }
    if (mode == "check") {
        DWORD value = 0, size = sizeof value;
        if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Shared", 0, KEY_READ, &key) != ERROR_SUCCESS ||
            RegQueryValueExA(key, argv[2], nullptr, nullptr, reinterpret_cast<BYTE*>(&value), &size) !=
                ERROR_SUCCESS)
            return 1;
        return value == number ? 0 : 1;
    }
    return 2;
}
