// DIALOG and DIALOGEX: the header statements, the controls with the styles each statement implies,
// and the classic and extended binary templates.
#include <algorithm>
#include <array>
#include <optional>

#include "tools/rc/binary_writer.h"
#include "tools/rc/expression.h"
#include "tools/rc/statements.h"

namespace rc {
namespace {

constexpr uint32_t kChildVisible = 0x50000000;  // WS_CHILD | WS_VISIBLE
constexpr uint32_t kGroup = 0x00020000;
constexpr uint32_t kTabStop = 0x00010000;
constexpr uint32_t kDefaultDialogStyle = 0x80880000;  // WS_POPUP | WS_BORDER | WS_SYSMENU
constexpr uint32_t kCaption = 0x00C00000;
constexpr uint32_t kSetFont = 0x40;
constexpr uint16_t kButton = 0x80;
constexpr uint16_t kStatic = 0x82;

// A string, or an ordinal; the empty string is written as "none".
struct TextOrOrdinal {
    // When set, it wins and text is ignored.
    std::optional<uint16_t> ordinal;
    std::string text;
};

// The optional decides, not the text, so ordinal 0 is still written as an ordinal. Without one, an
// empty text leaves just the terminating zero word.
void Write(BinaryWriter& out, const TextOrOrdinal& value) {
    if (value.ordinal) {
        out.Word(0xFFFF);
        out.Word(*value.ordinal);
    } else {
        out.Utf16z(value.text);
    }
}

// Which operands follow the keyword: Text has text, id, rectangle and tail; Icon has a resource
// name and an optional size; Control names its class and style before the rectangle.
enum class Form { Text, Icon, Control };

struct ControlKind {
    std::string_view keyword;
    Form form;
    uint16_t classAtom;
    // Style bits added to kChildVisible before the script's own style is applied.
    uint32_t implied;
};

// PUSHBUTTON thus starts from 0x50010000 and LTEXT from 0x50020000. CONTROL has zeros because its
// statement supplies both class and style.
constexpr std::array<ControlKind, 14> kControls = {{
    {"PUSHBUTTON", Form::Text, kButton, 0x0 | kTabStop},
    {"DEFPUSHBUTTON", Form::Text, kButton, 0x1 | kTabStop},
    {"CHECKBOX", Form::Text, kButton, 0x2 | kTabStop},
    {"AUTOCHECKBOX", Form::Text, kButton, 0x3 | kTabStop},
    {"RADIOBUTTON", Form::Text, kButton, 0x4},
    {"STATE3", Form::Text, kButton, 0x5 | kTabStop},
    {"AUTO3STATE", Form::Text, kButton, 0x6 | kTabStop},
    {"GROUPBOX", Form::Text, kButton, 0x7},
    {"AUTORADIOBUTTON", Form::Text, kButton, 0x9},
    {"LTEXT", Form::Text, kStatic, 0x0 | kGroup},
    {"CTEXT", Form::Text, kStatic, 0x1 | kGroup},
    {"RTEXT", Form::Text, kStatic, 0x2 | kGroup},
    {"ICON", Form::Icon, kStatic, 0x3},
    {"CONTROL", Form::Control, 0, 0},
}};

// The order matters: ControlClass adds the index to kButton, so STATIC at index 2 becomes 0x82,
// the same value as kStatic.
constexpr std::array<std::string_view, 6> kClassNames = {"BUTTON",  "EDIT",      "STATIC",
                                                         "LISTBOX", "SCROLLBAR", "COMBOBOX"};

struct Control {
    uint32_t style = 0;
    uint32_t exStyle = 0;
    uint32_t helpId = 0;
    int16_t x = 0, y = 0, cx = 0, cy = 0;
    // Held in 32 bits for the extended template; the classic one stores the low word.
    uint32_t id = 0;
    TextOrOrdinal windowClass;
    TextOrOrdinal title;
};

// Serves both template forms; the help ids, weight, italic and charset are written only when
// extended is set.
struct Dialog {
    bool extended = false;
    uint32_t helpId = 0;
    uint32_t style = kDefaultDialogStyle;
    uint32_t exStyle = 0;
    int16_t x = 0, y = 0, cx = 0, cy = 0;
    TextOrOrdinal menu;
    TextOrOrdinal windowClass;
    std::string caption;
    bool hasFont = false;
    uint16_t pointSize = 0, weight = 0;
    // The charset of 1 stands unless FONT gives a fourth value.
    uint8_t italic = 0, charset = 1;
    std::string face;
    std::vector<Control> controls;
};

// The narrowing restores the sign: -5 arrives as 0xFFFFFFFB and becomes -5 again.
int16_t Coordinate(TokenStream& tokens) { return static_cast<int16_t>(ParseValue(tokens)); }

// Without withSize, cx and cy keep their values and no comma after y is consumed, so the caller
// can test for an optional size.
void Rectangle(TokenStream& tokens, int16_t& x, int16_t& y, int16_t& cx, int16_t& cy, bool withSize = true) {
    x = Coordinate(tokens);
    tokens.ExpectComma();
    y = Coordinate(tokens);
    if (withSize) {
        tokens.ExpectComma();
        cx = Coordinate(tokens);
        tokens.ExpectComma();
        cy = Coordinate(tokens);
    }
}

// The first token chooses the kind, so an ordinal has to start with a number token. The whole
// expression is then read: 100 + 1 gives 101.
TextOrOrdinal StringOrNumber(TokenStream& tokens, std::string_view what) {
    if (tokens.Peek().kind == TokenKind::String) {
        return TextOrOrdinal{std::nullopt, tokens.Next().text};
    }
    if (tokens.Peek().kind == TokenKind::Number) {
        return TextOrOrdinal{static_cast<uint16_t>(ParseValue(tokens)), {}};
    }
    tokens.Expected(what);
}

TextOrOrdinal FromName(const ResourceId& name) {
    return name.name.empty() ? TextOrOrdinal{name.ordinal, {}} : TextOrOrdinal{std::nullopt, name.name};
}

// Known classes match in any letter case and become atoms; another name is kept with the case it
// was written in.
TextOrOrdinal ControlClass(TokenStream& tokens) {
    if (tokens.Peek().kind != TokenKind::String && tokens.Peek().kind != TokenKind::Identifier) {
        tokens.Expected("a window class");
    }
    std::string name = tokens.Next().text;
    auto known = std::find(kClassNames.begin(), kClassNames.end(), UpperCase(name));
    if (known != kClassNames.end()) {
        return TextOrOrdinal{static_cast<uint16_t>(kButton + (known - kClassNames.begin())), {}};
    }
    return TextOrOrdinal{std::nullopt, name};
}

// The optional ", style, exstyle, helpid" tail of a control.
void Tail(TokenStream& tokens, Control& control, bool extended, bool withStyle) {
    // CONTROL has already read its style, so for it the first comma leads straight to the extended
    // style.
    if (withStyle && tokens.TakePunctuator(",")) {
        // The implied style is the starting value, so the script adds bits to it or removes them:
        // 0x50010000 with NOT 0x10000 gives 0x50000000.
        control.style = ParseValue(tokens, control.style);
    }
    if (tokens.TakePunctuator(",")) {
        control.exStyle = ParseValue(tokens);
        // In a classic dialog a further comma stays unread, and the control loop in CompileDialog
        // then rejects it.
        if (extended && tokens.TakePunctuator(",")) {
            control.helpId = ParseValue(tokens);
        }
    }
}

Control ParseControl(TokenStream& tokens, const ControlKind& kind, bool extended) {
    Control control;
    control.style = kChildVisible | kind.implied;
    // For CONTROL this is a placeholder that ControlClass replaces below.
    control.windowClass = TextOrOrdinal{kind.classAtom, {}};
    switch (kind.form) {
        case Form::Text:
            control.title = StringOrNumber(tokens, "the control's text");
            tokens.ExpectComma();
            control.id = ParseValue(tokens);
            tokens.ExpectComma();
            Rectangle(tokens, control.x, control.y, control.cx, control.cy);
            Tail(tokens, control, extended, true);
            break;
        case Form::Icon:
            // A word here names the icon resource and is upper-cased by ParseName, so it matches
            // the name under which an ICON statement stores it.
            control.title = FromName(ParseName(tokens));
            tokens.ExpectComma();
            control.id = ParseValue(tokens);
            tokens.ExpectComma();
            Rectangle(tokens, control.x, control.y, control.cx, control.cy, false);
            // The size is optional; the static takes the icon's size anyway.
            if (tokens.TakePunctuator(",")) {
                control.cx = Coordinate(tokens);
                tokens.ExpectComma();
                control.cy = Coordinate(tokens);
                // Styles can follow only a size; after a bare position, a comma is taken as the
                // start of the size.
                Tail(tokens, control, extended, true);
            }
            break;
        case Form::Control:
            control.title = StringOrNumber(tokens, "the control's text");
            tokens.ExpectComma();
            control.id = ParseValue(tokens);
            tokens.ExpectComma();
            control.windowClass = ControlClass(tokens);
            tokens.ExpectComma();
            // The style starts from kChildVisible alone, so NOT 0x10000000 leaves 0x40000000, a
            // child that is not visible.
            control.style = ParseValue(tokens, control.style);
            tokens.ExpectComma();
            Rectangle(tokens, control.x, control.y, control.cx, control.cy);
            Tail(tokens, control, extended, false);
            break;
    }
    return control;
}

// Accepts the header statements in any order until another token appears, normally BEGIN. A
// repeated STYLE, CAPTION or MENU replaces the earlier one. Style bits that depend on other
// statements are settled after the loop, since a later STYLE would overwrite them.
void ParseHeader(TokenStream& tokens, Dialog& dialog, uint16_t& language) {
    SkipMemoryOptions(tokens);
    Rectangle(tokens, dialog.x, dialog.y, dialog.cx, dialog.cy);
    if (dialog.extended && tokens.TakePunctuator(",")) {
        dialog.helpId = ParseValue(tokens);
    }
    bool hasCaption = false;
    for (;;) {
        if (tokens.TakeKeyword("STYLE")) {
            // No implied value is passed, so STYLE replaces the default style as a whole.
            dialog.style = ParseValue(tokens);
        } else if (tokens.TakeKeyword("EXSTYLE")) {
            tokens.TakePunctuator("=");
            dialog.exStyle = ParseValue(tokens);
        } else if (tokens.TakeKeyword("CAPTION")) {
            dialog.caption = tokens.ExpectString("the caption's text");
            hasCaption = true;
        } else if (tokens.TakeKeyword("FONT")) {
            dialog.hasFont = true;
            dialog.pointSize = static_cast<uint16_t>(ParseValue(tokens));
            tokens.ExpectComma();
            dialog.face = tokens.ExpectString("the font's face name");
            // The classic template has no room for these values; Encode writes them only in the
            // extended form.
            if (tokens.Peek().IsPunctuator(",") && !dialog.extended) {
                tokens.Fail("a font's weight, italic and character set need DIALOGEX");
            }
            // The nesting fixes the order: italic can be given only after a weight, and a
            // character set only after italic. What is left out keeps its default.
            if (tokens.TakePunctuator(",")) {
                dialog.weight = static_cast<uint16_t>(ParseValue(tokens));
                if (tokens.TakePunctuator(",")) {
                    dialog.italic = static_cast<uint8_t>(ParseValue(tokens));
                    if (tokens.TakePunctuator(",")) {
                        dialog.charset = static_cast<uint8_t>(ParseValue(tokens));
                    }
                }
            }
        } else if (tokens.TakeKeyword("MENU")) {
            dialog.menu = FromName(ParseName(tokens));
        } else if (tokens.TakeKeyword("CLASS")) {
            dialog.windowClass = StringOrNumber(tokens, "a window class");
        } else if (tokens.TakeKeyword("LANGUAGE")) {
            language = ParseLanguage(tokens);
        } else if (tokens.TakeKeyword("CHARACTERISTICS") || tokens.TakeKeyword("VERSION")) {
            ParseValue(tokens);
        } else {
            break;
        }
    }
    // The flag records that the statement was present, whatever its text.
    if (hasCaption) {
        dialog.style |= kCaption;
    }
    // The template holds font data exactly when DS_SETFONT is set.
    dialog.style = dialog.hasFont ? dialog.style | kSetFont : dialog.style & ~kSetFont;
}

// The extended templates put the help id first and the extended style before the style.
void Styles(BinaryWriter& out, bool extended, uint32_t helpId, uint32_t exStyle, uint32_t style) {
    if (extended) {
        out.Dword(helpId);
        out.Dword(exStyle);
        out.Dword(style);
    } else {
        // The classic form has no field for the help id, so it is dropped.
        out.Dword(style);
        out.Dword(exStyle);
    }
}

// The writing counterpart of the parser above; the cast keeps the bit pattern, so -1 is stored as
// 0xFFFF.
void Rectangle(BinaryWriter& out, std::initializer_list<int16_t> values) {
    for (int16_t value : values) {
        out.Word(static_cast<uint16_t>(value));
    }
}

// Writes the header, then the controls. The strings vary in length and no offsets are stored, so a
// reader finds each field only by walking them in this exact order.
std::vector<uint8_t> Encode(const Dialog& dialog) {
    BinaryWriter out;
    if (dialog.extended) {
        // Version 1 and the marker 0xFFFF let a reader tell an extended template from a classic
        // one, which begins directly with its style.
        out.Word(1);
        out.Word(0xFFFF);
    }
    Styles(out, dialog.extended, dialog.helpId, dialog.exStyle, dialog.style);
    // The count precedes the controls, which is why they are all parsed into the vector before
    // anything is encoded.
    out.Word(static_cast<uint16_t>(dialog.controls.size()));
    Rectangle(out, {dialog.x, dialog.y, dialog.cx, dialog.cy});
    Write(out, dialog.menu);
    Write(out, dialog.windowClass);
    out.Utf16z(dialog.caption);
    // Must agree with the kSetFont bit that ParseHeader put in the style, or a reader would take
    // font data for a control or the reverse.
    if (dialog.hasFont) {
        out.Word(dialog.pointSize);
        if (dialog.extended) {
            out.Word(dialog.weight);
            out.Byte(dialog.italic);
            out.Byte(dialog.charset);
        }
        out.Utf16z(dialog.face);
    }
    for (const Control& control : dialog.controls) {
        // Controls start on a 4-byte boundary, while the strings before them can end on any even
        // offset: 30 bytes are padded to 32. Nothing is padded after the last control.
        out.AlignDword();
        Styles(out, dialog.extended, control.helpId, control.exStyle, control.style);
        Rectangle(out, {control.x, control.y, control.cx, control.cy});
        if (dialog.extended) {
            out.Dword(control.id);
        } else {
            out.Word(static_cast<uint16_t>(control.id));
        }
        Write(out, control.windowClass);
        Write(out, control.title);
        out.Word(0);  // no creation data
    }
    return out.Take();
}

}  // namespace

// Parses the whole dialog into a Dialog first and encodes it last. The keyword of a control is
// only peeked at during the table search and consumed once a row matches.
std::vector<uint8_t> CompileDialog(TokenStream& tokens, bool extended, uint16_t& language) {
    Dialog dialog;
    dialog.extended = extended;
    ParseHeader(tokens, dialog, language);
    tokens.ExpectBegin();
    while (!tokens.TakeEnd()) {
        auto kind = std::find_if(kControls.begin(), kControls.end(),
                                 [&](const ControlKind& k) { return tokens.Peek().IsKeyword(k.keyword); });
        if (kind == kControls.end()) {
            tokens.Expected("a control or END");
        }
        tokens.Next();
        dialog.controls.push_back(ParseControl(tokens, *kind, extended));
    }
    return Encode(dialog);
}

}  // namespace rc
