// The queue's order, WM_QUIT, TranslateMessage, and the paint requests that moves, resizes and
// invalidations make.
#include <gtest/gtest.h>
#include <windows.h>

#include <thread>

#include "recorder.h"
#include "win32/drivers/headless/desktop.h"

namespace vorpek::test {
namespace {

// The filter for take(): other messages that a move or a repaint may bring are dropped, so the
// tests compare just these, in order.
const std::vector<UINT> kGeometry = {WM_MOVE, WM_SIZE, WM_PAINT, WM_ERASEBKGND};

class QueueAndPainting : public testing::Test {
protected:
    void SetUp() override {
        win32::headless::Install();
        window = CreateWindowExA(0, Recorder::ClassName(), "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 200,
                                 100, nullptr, nullptr, nullptr, nullptr);
        // Paints at once and leaves no paint request waiting. takeAll then drops what creation and
        // this paint recorded, so a test sees only its own messages.
        UpdateWindow(window);
        recorder.takeAll();
    }
    void TearDown() override {
        DestroyWindow(window);
        MSG msg;
        // The queue belongs to the thread, which the tests share, so an unread WM_QUIT or posted
        // message would turn up in the next test.
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        }
    }
    // Returns what came out of the queue, in order. Messages that are sent directly, such as
    // WM_ERASEBKGND, never pass through here and are found only in the recorder.
    std::vector<UINT> Drain() {
        std::vector<UINT> got;
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            got.push_back(msg.message);
            // Stopping at WM_QUIT leaves a pending paint for the next call, which lets a test tell
            // the two apart.
            if (msg.message == WM_QUIT) break;
            DispatchMessageA(&msg);
        }
        return got;
    }
    Recorder recorder;
    HWND window = nullptr;
};

TEST_F(QueueAndPainting, PostedMessagesComeInOrderThenQuitThenPaint) {
    InvalidateRect(window, nullptr, FALSE);
    PostMessageA(window, WM_USER, 0, 0);
    PostQuitMessage(3);
    PostMessageA(window, WM_USER + 1, 0, 0);
    // Everything posted comes first, even what was posted after the quit request; the paint
    // request is made up only when nothing else waits.
    EXPECT_EQ(Describe(Drain()), Describe({WM_USER, WM_USER + 1, WM_QUIT}));
    // The paint was requested before anything was posted, yet it is still waiting after the quit.
    EXPECT_EQ(Describe(Drain()), Describe({WM_PAINT}));
    EXPECT_EQ(Describe(Drain()), "") << "the paint validated the window";
}

TEST_F(QueueAndPainting, GetMessageReturnsZeroForQuitWithItsCode) {
    PostQuitMessage(7);
    PostQuitMessage(9);  // merged: one WM_QUIT, with the last code
    MSG msg;
    // GetMessageA returns zero for WM_QUIT and still fills in `msg`, whose wParam is the exit
    // code.
    EXPECT_EQ(GetMessageA(&msg, nullptr, 0, 0), 0);
    EXPECT_EQ(msg.wParam, 9u);
    EXPECT_FALSE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
}

TEST_F(QueueAndPainting, AMessagePostedFromAnotherThreadEndsTheWait) {
    // The message goes to the queue of the thread that owns the window, not to the poster's. The
    // test holds whether it arrives before or during the wait.
    std::thread poster([&] { PostMessageA(window, WM_USER, 42, 0); });
    MSG msg;
    ASSERT_GT(GetMessageA(&msg, nullptr, 0, 0), 0);
    poster.join();
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_USER));
    EXPECT_EQ(msg.wParam, 42u);
}

TEST_F(QueueAndPainting, TranslateMessagePutsTheCharacterFirst) {
    win32::headless::TypeKey('A', 'a');
    PostMessageA(window, WM_USER, 0, 0);
    MSG msg;
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_USER)) << "posted messages come before input";
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
    ASSERT_EQ(msg.message, static_cast<UINT>(WM_KEYDOWN));
    // The WM_CHAR made here counts as posted, so it overtakes the WM_KEYUP that already waits as
    // input.
    EXPECT_TRUE(TranslateMessage(&msg));
    MSG next;
    ASSERT_TRUE(PeekMessageA(&next, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(next.message, static_cast<UINT>(WM_CHAR));
    EXPECT_EQ(next.wParam, static_cast<WPARAM>('a'));
    EXPECT_EQ(next.lParam, msg.lParam);
    ASSERT_TRUE(PeekMessageA(&next, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(next.message, static_cast<UINT>(WM_KEYUP));
    // Only key messages are translated; anything else gives FALSE.
    EXPECT_FALSE(TranslateMessage(&(next = MSG{window, WM_USER, 0, 0, 0, {}})));
}

TEST_F(QueueAndPainting, MoveWindowReportsOnlyWhatChangedAndRepaintsInsideTheCall) {
    struct Case {
        const char* what;
        RECT to;
        BOOL repaint;
        std::vector<UINT> expected;
    };
    // The cases run in order on one window, each starting where the last ended. The third keeps
    // the corner (30, 40) and widens 200 to 220, so there is WM_SIZE but no WM_MOVE. The fourth
    // changes both corner and size.
    const std::vector<Case> cases = {
        {"nothing changes", {10, 10, 210, 110}, TRUE, {}},
        {"a move", {30, 40, 230, 140}, TRUE, {WM_MOVE}},
        {"a resize repaints all of it (class styles)",
         {30, 40, 250, 140},
         TRUE,
         {WM_SIZE, WM_PAINT, WM_ERASEBKGND}},
        {"a move and a resize", {0, 0, 200, 100}, TRUE, {WM_MOVE, WM_SIZE, WM_PAINT, WM_ERASEBKGND}},
        {"no repaint", {0, 0, 300, 200}, FALSE, {WM_SIZE}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MoveWindow(window, c.to.left, c.to.top, c.to.right - c.to.left, c.to.bottom - c.to.top, c.repaint);
        // Nothing is pumped after MoveWindow, so each expected message, WM_PAINT included, must
        // have been sent inside the call.
        EXPECT_EQ(Describe(recorder.take(kGeometry)), Describe(c.expected));
    }
    // The last case passed FALSE, so its larger size must leave no paint request behind.
    MSG msg;
    EXPECT_FALSE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) << "no repaint asks for none";
}

TEST_F(QueueAndPainting, WithoutRedrawStylesOnlyTheUncoveredPartIsRepainted) {
    HWND plain = CreateWindowExA(0, Recorder::PlainClassName(), "", WS_POPUP | WS_VISIBLE, 0, 0, 100, 50,
                                 nullptr, nullptr, nullptr, nullptr);
    UpdateWindow(plain);
    RECT painted{};
    // Installed after the first paint, so it sees only those that the moves cause. BeginPaint must
    // run to validate the window, and it is also what fills in rcPaint.
    recorder.handle(WM_PAINT, [&](HWND w, UINT, WPARAM, LPARAM) {
        PAINTSTRUCT paint;
        BeginPaint(w, &paint);
        painted = paint.rcPaint;
        EndPaint(w, &paint);
        return LRESULT{0};
    });
    struct Case {
        const char* what;
        SIZE size;
        RECT expected;
    };
    // Each size follows from the one before, starting at 100 by 50. Going from 80 to 120 wide
    // uncovers x 80 to 120; going from 50 to 70 high uncovers y 50 to 70 over the full width.
    const std::vector<Case> cases = {
        {"shrinking keeps the old contents", {80, 50}, {0, 0, 0, 0}},
        {"wider: the new strip", {120, 50}, {80, 0, 120, 50}},
        {"taller: the new strip", {120, 70}, {0, 50, 120, 70}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared so that a case without a paint reads as the empty rectangle.
        painted = {};
        MoveWindow(plain, 0, 0, c.size.cx, c.size.cy, TRUE);
        EXPECT_EQ(painted.left, c.expected.left);
        EXPECT_EQ(painted.top, c.expected.top);
        EXPECT_EQ(painted.right, c.expected.right);
        EXPECT_EQ(painted.bottom, c.expected.bottom);
    }
    DestroyWindow(plain);
}

TEST_F(QueueAndPainting, ANestedMoveToTheSameRectangleStopsTheNesting) {
    // The game's pattern: its WM_SIZE moves the window back to a fixed rectangle.
    int depth = 0, sizes = 0;
    // The move to 400 by 400 brings the first WM_SIZE at depth 1. Its handler moves the window to
    // 220 by 320, which brings the second at depth 2. The move made there changes nothing, so no
    // third WM_SIZE comes and the nesting unwinds.
    recorder.handle(WM_SIZE, [&](HWND w, UINT, WPARAM, LPARAM) {
        ++sizes;
        ++depth;
        EXPECT_LE(depth, 2);
        MoveWindow(w, 0, 0, 220, 320, TRUE);
        --depth;
        return LRESULT{0};
    });
    MoveWindow(window, 50, 50, 400, 400, TRUE);
    EXPECT_EQ(sizes, 2) << "the user's size, then the nested move back";
    RECT r;
    GetWindowRect(window, &r);
    EXPECT_EQ(r.right - r.left, 220);
    EXPECT_EQ(r.bottom - r.top, 320);
}

TEST_F(QueueAndPainting, ChildrenPaintAfterTheirParentWhateverItsClipStyle) {
    for (DWORD clip : {0ul, static_cast<unsigned long>(WS_CLIPCHILDREN)}) {
        SCOPED_TRACE(clip ? "WS_CLIPCHILDREN" : "no clip style");
        HWND parent = CreateWindowExA(0, Recorder::ClassName(), "", WS_POPUP | WS_VISIBLE | clip, 0, 0, 100,
                                      100, nullptr, nullptr, nullptr, nullptr);
        HWND child = CreateWindowExA(0, Recorder::ClassName(), "", WS_CHILD | WS_VISIBLE, 10, 10, 20, 20,
                                     parent, nullptr, nullptr, nullptr);
        // The handle isn't kept: destroying the parent destroys this child too.
        CreateWindowExA(0, Recorder::ClassName(), "", WS_CHILD | WS_VISIBLE, 60, 60, 20, 20, parent, nullptr,
                        nullptr, nullptr);
        // The new windows paint here, and takeAll then discards those records, so only the paints
        // of the invalidation below are counted.
        Drain();
        recorder.takeAll();
        // Covers the first child, at 10 to 30, and stops short of the second, which starts at 60.
        RECT part{0, 0, 50, 50};
        InvalidateRect(parent, &part, TRUE);
        Drain();
        std::vector<HWND> painted;
        for (const Received& r : recorder.takeAll())
            if (r.message == WM_PAINT) painted.push_back(r.window);
        EXPECT_EQ(painted, (std::vector<HWND>{parent, child})) << "the child outside the part is left alone";
        DestroyWindow(parent);
    }
}

TEST_F(QueueAndPainting, BeginPaintErasesOnceAndValidates) {
    InvalidateRect(window, nullptr, TRUE);
    InvalidateRect(window, nullptr, FALSE);  // the erase flag stays set
    PAINTSTRUCT paint;
    // Called outside WM_PAINT, BeginPaint still sends WM_ERASEBKGND when an erase is due.
    // DefWindowProcA fills with the class brush and reports it done, which clears fErase.
    BeginPaint(window, &paint);
    EndPaint(window, &paint);
    EXPECT_EQ(Describe(recorder.take(kGeometry)), Describe({WM_ERASEBKGND}));
    EXPECT_FALSE(paint.fErase) << "the class brush erased it";
    EXPECT_EQ(paint.rcPaint.right, 200);
    RECT update;
    EXPECT_FALSE(GetUpdateRect(window, &update, FALSE));

    RECT part{10, 10, 20, 20};
    // The first BeginPaint used up the erase flag, so this request stays without one, and only its
    // own rectangle comes back in rcPaint.
    InvalidateRect(window, &part, FALSE);
    BeginPaint(window, &paint);
    EndPaint(window, &paint);
    EXPECT_EQ(Describe(recorder.take(kGeometry)), "") << "nothing asked for an erase";
    EXPECT_EQ(paint.rcPaint.left, 10);
    EXPECT_EQ(paint.rcPaint.bottom, 20);
}

}  // namespace
}  // namespace vorpek::test
