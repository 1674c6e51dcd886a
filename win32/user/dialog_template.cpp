/*
 * Turns the bytes of a dialog template into a DialogTemplate, in one forward pass over a
 * ResourceReader. The first DWORD decides between the classic and the extended layout, and that
 * choice steers each later read whose order or width differs. Fields must be read in exactly this
 * order, since each one starts where the previous ended.
 */
#include "win32/user/dialog_template.h"

#include <array>

#include "win32/user/resource_reader.h"

namespace win32::user {
namespace {

constexpr DWORD kExtendedSignature = 0xFFFF0001;  // version 1, then 0xFFFF

void ReadRectangle(ResourceReader& in, int& x, int& y, int& cx, int& cy) {
    x = in.Short();
    y = in.Short();
    cx = in.Short();
    cy = in.Short();
}

// Extended templates put a help id first and the extended style before the style.
void ReadStyles(ResourceReader& in, bool extended, DWORD& helpId, DWORD& exStyle, DWORD& style) {
    if (extended) {
        helpId = in.Dword();
        exStyle = in.Dword();
        style = in.Dword();
    } else {
        style = in.Dword();
        exStyle = in.Dword();
    }
}

DialogItem ReadItem(ResourceReader& in, bool extended) {
    DialogItem item;
    // Items start on DWORD boundaries, while the variable-length texts and data before them can
    // end anywhere.
    in.AlignDword();
    ReadStyles(in, extended, item.helpId, item.exStyle, item.style);
    ReadRectangle(in, item.x, item.y, item.cx, item.cy);
    // The id is 32 bits wide in extended templates and 16 in classic ones.
    item.id = extended ? in.Dword() : in.Word();
    in.TextOrOrdinal(item.classAtom, item.className);
    in.TextOrOrdinal(item.textOrdinal, item.text);
    in.Skip(in.Word());  // creation data
    return item;
}

}  // namespace

std::optional<DialogTemplate> ParseDialogTemplate(std::span<const std::byte> bytes) {
    ResourceReader in(bytes);
    DialogTemplate dialog;
    // A second reader peeks at the first DWORD, so `in` still stands at the start: in a classic
    // template that DWORD is already the style.
    dialog.extended = ResourceReader(bytes).Dword() == kExtendedSignature;
    if (dialog.extended) {
        in.Dword();
    }
    ReadStyles(in, dialog.extended, dialog.helpId, dialog.exStyle, dialog.style);
    WORD count = in.Word();
    ReadRectangle(in, dialog.x, dialog.y, dialog.cx, dialog.cy);
    in.TextOrOrdinal(dialog.menuOrdinal, dialog.menuName);
    in.TextOrOrdinal(dialog.classOrdinal, dialog.className);
    dialog.caption = in.Text();
    // Without DS_SETFONT there are no font fields, and reading them would eat into the first item.
    if (dialog.style & DS_SETFONT) {
        DialogFont font;
        font.pointSize = in.Word();
        if (dialog.extended) {
            font.weight = in.Word();
            font.italic = in.Byte() != 0;
            font.charset = in.Byte();
        }
        font.face = in.Text();
        dialog.font = font;
    }
    // The failure test stops a truncated template from adding items up to its stated count.
    for (WORD i = 0; i < count && !in.Failed(); ++i) {
        dialog.items.push_back(ReadItem(in, dialog.extended));
    }
    // The reads above are not checked singly; failure here rejects the whole template, so the
    // caller gets no partly filled one.
    if (in.Failed()) {
        return std::nullopt;
    }
    return dialog;
}

std::string ControlClassName(const DialogItem& item) {
    static constexpr std::array<const char*, 6> kPredefined = {"Button",  "Edit",      "Static",
                                                               "ListBox", "ScrollBar", "ComboBox"};
    // 0x80 maps to index 0, "Button", and 0x85 to index 5, "ComboBox"; any other atom, 0 included,
    // falls back to the name.
    if (item.classAtom >= 0x80 && item.classAtom < 0x80 + kPredefined.size()) {
        return kPredefined[item.classAtom - 0x80];
    }
    return item.className;
}

}  // namespace win32::user
