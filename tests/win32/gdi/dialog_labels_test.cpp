// The game's dialogs in the font the dialog manager gives them: every label fits the part of its
// control that text is drawn in, so that none is clipped.
#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "shell/resources/resource.h"
#include "win32/gdi/dc.h"
#include "win32/user/dialog_template.h"
#include "win32/user/dialog_units.h"
#include "win32/user/resource.h"

namespace {

// Pixels of a control's width that its text cannot use: a radio button's glyph and the gap after
// it, a group box's caption inset on both sides, a push button's edges.
int TextMargin(const win32::user::DialogItem& item) {
    if (item.classAtom != 0x80) return 0;  // a static shows its text across its whole width
    switch (item.style & 0xF) {
        case BS_RADIOBUTTON:
        case BS_AUTORADIOBUTTON:
            return 12 + 4;
        case BS_GROUPBOX:
            return 2 * 8;
        default:
            return 2 * 2;
    }
}

int Width(HDC dc, const std::string& text) {
    SIZE extent{};
    GetTextExtentPoint32A(dc, text.data(), static_cast<int>(text.size()), &extent);
    return extent.cx;
}

// The lines a label takes in `width`: a static breaks between words, as many to a line as fit;
// a button keeps its label on one line.
std::vector<std::string> Lines(HDC dc, const win32::user::DialogItem& item, int width) {
    if (item.classAtom != 0x82) return {item.text};
    std::vector<std::string> lines;
    std::istringstream words(item.text);
    for (std::string word; words >> word;) {
        if (!lines.empty() && Width(dc, lines.back() + " " + word) <= width)
            lines.back() += " " + word;
        else
            lines.push_back(word);
    }
    return lines;
}

TEST(DialogLabels, EveryLabelOfTheGamesDialogsFitsItsControl) {
    for (int dialog : {IDD_ABOUTBOX, IDD_PLAYTYPE, IDD_LEVEL, IDD_BOARDSIZE}) {
        SCOPED_TRACE(dialog);
        const auto parsed = win32::user::ParseDialogTemplate(
            win32::user::FindResourceBytes(win32::ProgramInstance(), RT_DIALOG, MAKEINTRESOURCE(dialog)));
        ASSERT_TRUE(parsed && parsed->font);
        const win32::user::DialogFont& face = *parsed->font;
        HFONT font = win32::gdi::CreateFontForFace(face.face.c_str(), face.pointSize,
                                                   face.weight ? face.weight : FW_NORMAL);
        const win32::user::BaseUnits units = win32::user::MeasureBaseUnits(font);
        HDC dc = win32::gdi::CreateSurfaceDC(std::make_shared<win32::Surface>(1, 1), {0, 0}, {0, 0, 1, 1});
        HGDIOBJ previous = SelectObject(dc, font);
        for (const win32::user::DialogItem& item : parsed->items) {
            if (item.text.empty()) continue;
            const RECT box = win32::user::TemplateRectToPixels(item.x, item.y, item.cx, item.cy, units);
            const int width = box.right - box.left - TextMargin(item);
            const std::vector<std::string> lines = Lines(dc, item, width);
            for (const std::string& line : lines) EXPECT_LE(Width(dc, line), width) << '"' << line << '"';
            TEXTMETRICA metrics{};
            GetTextMetricsA(dc, &metrics);
            EXPECT_LE(static_cast<int>(lines.size()) * metrics.tmHeight, box.bottom - box.top)
                << '"' << item.text << '"';
        }
        SelectObject(dc, previous);
        win32::gdi::DeleteSurfaceDC(dc);
        DeleteObject(font);
    }
}

}  // namespace
