/*
 * Converts the registry tree to its line-based text and back. ParseHive splits the text into lines
 * and feeds them to a Parser, which builds the tree section by section and stops at the first
 * fault. FormatHive walks the tree depth first, so a parent's section comes before those of its
 * subkeys. Escape and LineReader::Field are each other's inverse and must agree on the stop
 * characters of each field.
 */
#include "hive_text.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <iterator>
#include <set>
#include <span>
#include <utility>

namespace win32::advapi {
namespace {

// Used in both directions, by KindName and ParseKind; a kind absent here is written and read as a
// decimal number.
constexpr std::pair<DWORD, std::string_view> kKindNames[] = {
    {REG_NONE, "none"},     {REG_SZ, "sz"},       {REG_EXPAND_SZ, "expand_sz"},
    {REG_BINARY, "binary"}, {REG_DWORD, "dword"}, {REG_MULTI_SZ, "multi_sz"},
};

// The leading space is part of the match: it separates the closing bracket from the word.
constexpr std::string_view kReadOnly = " read-only";
constexpr std::string_view kEndLine = "END";
// A digit's position is its value, which both the writing code and HexValue rely on.
constexpr std::string_view kHexDigits = "0123456789ABCDEF";

bool IsControl(unsigned char c) { return c < 0x20 || c == 0x7F; }

// Bytes written as themselves: printable ASCII other than % and the characters that end the field.
bool IsPlain(unsigned char c, std::string_view stops) {
    return c >= 0x20 && c < 0x7F && c != '%' && stops.find(static_cast<char>(c)) == std::string_view::npos;
}

// Byte 0xE9 becomes %E9: the high half 14 picks E, the low half picks 9. The loop variable is
// unsigned so that bytes from 0x80 up give valid indexes.
template <typename Bytes>
std::string Escape(const Bytes& bytes, std::string_view stops) {
    std::string out;
    for (unsigned char c : bytes) {
        if (IsPlain(c, stops)) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHexDigits[c >> 4];
            out += kHexDigits[c & 0xF];
        }
    }
    return out;
}

// For an unnamed kind the view points into the caller's buffer, which must outlive it. Twelve
// characters are enough, as the largest DWORD, 4294967295, has ten digits.
std::string_view KindName(DWORD kind, std::array<char, 12>& number) {
    for (const auto& [k, name] : kKindNames)
        if (k == kind) return name;
    auto end = std::to_chars(number.data(), number.data() + number.size(), kind).ptr;
    return {number.data(), static_cast<std::size_t>(end - number.data())};
}

// A line of the text being parsed, consumed from the front.
class LineReader {
public:
    explicit LineReader(std::string_view line) : rest_(line) {}

    bool AtEnd() const { return rest_.empty(); }
    bool Take(char c) {
        if (rest_.empty() || rest_.front() != c) return false;
        rest_.remove_prefix(1);
        return true;
    }
    std::string_view Rest() const { return rest_; }

    // Reads an escaped field up to, not including, one of the stop characters.
    std::optional<std::string> Field(std::string_view stops, std::string& error) {
        std::string out;
        while (!rest_.empty() && stops.find(rest_.front()) == std::string_view::npos) {
            const unsigned char c = rest_.front();
            rest_.remove_prefix(1);
            // Raw control bytes are refused, while the same byte written as %HH is accepted
            // because decoded bytes are not checked again.
            if (IsControl(c)) {
                error = "control character in a name or data";
                return std::nullopt;
            }
            if (c != '%') {
                out += static_cast<char>(c);
                continue;
            }
            int high, low;
            // The size test comes first so that neither digit is read past the end. For %4a the
            // digits give 4 and 10, joined below as 0x4A.
            if (rest_.size() < 2 || (high = HexValue(rest_[0])) < 0 || (low = HexValue(rest_[1])) < 0) {
                error = "% must be followed by two hex digits";
                return std::nullopt;
            }
            out += static_cast<char>(high << 4 | low);
            rest_.remove_prefix(2);
        }
        return out;
    }

    std::string_view Until(char stop) {
        // Without the stop character the whole rest is taken; the caller's Take then fails and
        // reports it.
        const std::size_t at = std::min(rest_.find(stop), rest_.size());
        const std::string_view taken = rest_.substr(0, at);
        rest_.remove_prefix(at);
        return taken;
    }

    static int HexValue(char c) {
        // Lower-case digits are accepted too, though the writer produces upper case.
        const auto at = kHexDigits.find(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
        return at == std::string_view::npos ? -1 : static_cast<int>(at);
    }

private:
    std::string_view rest_;
};

class Parser {
public:
    // Returns an empty string when the line parsed, else what is wrong with it.
    std::string Line(std::string_view line) {
        // Checked before the END test, which is why blank and comment lines may follow END.
        if (line.empty() || line.front() == '#') return {};
        if (ended_) return "text after the END line";
        if (line == kEndLine) {
            ended_ = true;
            return {};
        }
        LineReader reader(line);
        if (reader.Take('[')) return Section(reader);
        if (reader.Take('"')) return ValueLine(reader);
        return "expected a [key] section, a \"value\" line or END";
    }

    bool Ended() const { return ended_; }
    Key TakeTree() { return std::move(tree_); }

private:
    std::string Section(LineReader& reader) {
        std::vector<std::string> path;
        std::string error;
        do {
            auto name = reader.Field("\\]", error);
            if (!name) return error;
            if (name->empty()) return "empty key name in the path";
            // A backslash can get here only as %5C, since a raw one ends the field. Refusing it
            // keeps the joined path below unambiguous.
            if (name->find('\\') != std::string::npos) return "key name holding a backslash";
            path.push_back(std::move(*name));
        } while (reader.Take('\\'));
        if (!reader.Take(']')) return "key path without its closing ]";
        const bool readOnly = reader.Rest() == kReadOnly;
        if (!readOnly && !reader.AtEnd()) return "unexpected text after the key path";

        if (!tree_.FindSubkey(path[0])) return "the path does not start at a predefined root";
        // The root is not counted, so a path may hold the root and up to 512 names below it.
        if (path.size() - 1 > kMaxKeyDepth) return "key path deeper than the registry allows";

        // The upper-cased path finds repeats that differ in case: HKEY_USERS\Foo and
        // hkey_users\FOO both become \HKEY_USERS\FOO. Looking in the tree would not do, because a
        // key may already exist there merely as the parent of an earlier section.
        std::string folded;
        for (const std::string& name : path) {
            folded += '\\';
            std::ranges::transform(name, std::back_inserter(folded),
                                   [](unsigned char c) { return std::toupper(c); });
        }
        if (!listed_.insert(std::move(folded)).second) return "key listed twice";

        Key* key = tree_.FindSubkey(path[0]);
        for (std::string& name : std::span(path).subspan(1)) {
            Key* next = key->FindSubkey(name);
            // Missing keys along the path are created with readOnly false; a later section of
            // their own may still set it.
            key = next ? next : &key->AddSubkey(std::move(name));
        }
        key->readOnly = readOnly;
        // Adding a subkey can reallocate the vector that holds this key. Value lines add no keys,
        // so the pointer holds between sections.
        current_ = key;  // valid until the next section adds keys
        return {};
    }

    std::string ValueLine(LineReader& reader) {
        if (!current_) return "value before the first [key] section";
        std::string error;
        auto name = reader.Field("\"", error);
        if (!name) return error;
        if (!reader.Take('"') || !reader.Take('=')) return "value name without its closing \" and =";
        // SetValue would silently replace the earlier value, so a repeat must be caught here. The
        // comparison ignores case.
        if (current_->FindValue(*name)) return "value listed twice in its key";

        Value value{std::move(*name), REG_NONE, {}};
        const std::string_view kind = reader.Until(':');
        if (!reader.Take(':')) return "value without a kind: expected kind:data";
        if (!ParseKind(kind, value.kind)) return "unknown value kind";

        // Quoted bytes are tried first and suit every kind, so a dword whose data is not four
        // bytes long can be read back.
        if (reader.Take('"')) {
            auto bytes = reader.Field("\"", error);
            if (!bytes) return error;
            if (!reader.Take('"')) return "data without its closing \"";
            value.data.assign(bytes->begin(), bytes->end());
        } else if (value.kind == REG_DWORD) {
            const std::string_view digits = reader.Until(' ');
            DWORD number = 0;
            auto [end, fault] = std::from_chars(digits.data(), digits.data() + digits.size(), number, 16);
            // All three tests are needed: from_chars alone would accept fewer digits, or stop
            // quietly at a character that is not hex.
            if (digits.size() != 8 || fault != std::errc{} || end != digits.data() + digits.size())
                return "dword data must be 8 hex digits or quoted bytes";
            // Bytes are stored lowest first: 00000004 becomes 04 00 00 00.
            for (int shift = 0; shift < 32; shift += 8)
                value.data.push_back(static_cast<BYTE>(number >> shift));
        } else {
            return "data must be quoted bytes";
        }
        if (!reader.AtEnd()) return "unexpected text after the data";
        current_->SetValue(std::move(value));
        return {};
    }

    static bool ParseKind(std::string_view text, DWORD& kind) {
        for (const auto& [k, name] : kKindNames) {
            if (text == name) {
                kind = k;
                return true;
            }
        }
        // The number is decimal and must fill the text; one too large for a DWORD fails. The text
        // 4 gives the same kind as dword.
        auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), kind);
        return !text.empty() && fault == std::errc{} && end == text.data() + text.size();
    }

    Key tree_ = EmptyHive();
    Key* current_ = nullptr;
    std::set<std::string> listed_;
    bool ended_ = false;
};

void FormatKey(const Key& key, const std::string& path, bool isRoot, std::string& out) {
    // A root with nothing of its own to record is left out, as EmptyHive supplies it again. Other
    // keys are written even when empty, or they would be lost on the next load.
    if (!isRoot || key.readOnly || !key.values.empty()) {
        out += '[' + path + ']';
        if (key.readOnly) out += kReadOnly;
        out += '\n';
        for (const Value& value : key.values) {
            std::array<char, 12> number;
            out += '"' + Escape(value.name, "\"") + "\"=";
            out += KindName(value.kind, number);
            out += ':';
            // A dword of another length has no 8-digit form and falls through to quoted bytes.
            if (value.kind == REG_DWORD && value.data.size() == 4) {
                // Runs from the last byte to the first, undoing the low-first order of the parser.
                for (int i = 3; i >= 0; --i) {
                    out += kHexDigits[value.data[i] >> 4];
                    out += kHexDigits[value.data[i] & 0xF];
                }
            } else {
                out += '"' + Escape(value.data, "\"") + '"';
            }
            out += '\n';
        }
    }
    // The path is already escaped, so just the new name is escaped here; the separator must stay a
    // raw backslash.
    for (const Key& subkey : key.subkeys)
        FormatKey(subkey, path + '\\' + Escape(subkey.name, "\\]"), false, out);
}

}  // namespace

Key EmptyHive() {
    Key tree;
    for (std::string_view root : kRootNames) tree.AddSubkey(std::string(root));
    return tree;
}

ParsedHive ParseHive(std::string_view text) {
    Parser parser;
    int lineNumber = 0;
    // Captures lineNumber by reference, so each failure reports the line being read at that
    // moment.
    auto fail = [&](std::string error) { return ParsedHive{std::nullopt, lineNumber, std::move(error)}; };
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        const std::string_view line = text.substr(0, end);
        // The last line may lack its newline; the limit keeps the removal within the text.
        text.remove_prefix(std::min(end + 1, text.size()));
        ++lineNumber;
        if (lineNumber == 1) {
            // The match is exact and comes before comment handling, so neither a blank line nor a
            // comment may precede the version line.
            if (line != kHiveVersionLine) return fail("expected the version line \"VORPEK-HIVE 1\"");
            continue;
        }
        if (std::string error = parser.Line(line); !error.empty()) return fail(std::move(error));
    }
    ++lineNumber;
    if (lineNumber == 1) return fail("empty file: expected the version line \"VORPEK-HIVE 1\"");
    if (!parser.Ended()) return fail("the file ends without its END line: it was cut short");
    return ParsedHive{parser.TakeTree(), 0, {}};
}

std::string FormatHive(const Key& tree) {
    std::string out{kHiveVersionLine};
    out += '\n';
    // The nameless top key is not written; its subkeys supply the root names that start each path.
    for (const Key& root : tree.subkeys) FormatKey(root, root.name, true, out);
    out += kEndLine;
    out += '\n';
    return out;
}

}  // namespace win32::advapi
