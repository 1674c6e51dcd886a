// The X11 driver on a virtual X server of its own: what reaches the screen, and what the X server's
// events become for the core.
// GoogleTest before Xlib, whose None macro would rename one of its types.
#include <gtest/gtest.h>

#include "win32/drivers/x11/x11_driver.h"

#include <X11/Xutil.h>
#include <signal.h>
#include <stdlib.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "mini_window_manager.h"
#include "virtual_desktop.h"
#include "win32/drivers/x11/connection.h"

namespace {

using win32::Rect;
using win32::Surface;
using namespace win32::drivers;

// Made-up handles: nothing here looks behind them. They only have to differ, so that RecordingSink
// can tell which window a call was for.
const HWND kMain = reinterpret_cast<HWND>(uintptr_t{1});
const HWND kPopup = reinterpret_cast<HWND>(uintptr_t{2});

// Every call of the driver into the core, as one line each.
class RecordingSink final : public EventSink {
public:
    // In the order the calls came. The tests compare the whole list, so a call too many, one
    // missing or two swapped all fail.
    std::vector<std::string> events;

    // Gives lines such as "main: left down 30,40"; the modifiers aren't recorded.
    void mouseButton(HWND window, POINT at, MouseButton button, bool pressed, Modifiers) override {
        add(window, std::string(button == MouseButton::Left ? "left" : "other") +
                        (pressed ? " down " : " up ") + std::to_string(at.x) + "," + std::to_string(at.y));
    }
    // Left out on purpose of the record: the tests move the pointer to aim clicks and keys, and
    // those moves would get in among the expected lines.
    void mouseMove(HWND, POINT, Modifiers) override {}
    // Releases are dropped, so a key gives one line, such as "main: key 65 'A' shift". A key
    // without a character has '' in its place, since a zero character must not get into the text.
    void key(HWND window, UINT key, bool pressed, char character, Modifiers modifiers, bool) override {
        if (!pressed) return;
        add(window, "key " + std::to_string(key) + " '" + (character ? std::string(1, character) : "") + "'" +
                        (modifiers.alt ? " alt" : "") + (modifiers.shift ? " shift" : ""));
    }
    // A rectangle with left 34, top 60, right 184 and bottom 160 becomes "moved 34,60 150x100".
    void moved(HWND window, Rect r) override {
        add(window, "moved " + std::to_string(r.left) + "," + std::to_string(r.top) + " " +
                        std::to_string(r.width()) + "x" + std::to_string(r.height()));
    }
    void iconified(HWND window, bool iconic) override { add(window, iconic ? "iconic" : "restored"); }
    void closeRequested(HWND window) override { add(window, "close"); }

private:
    // Whatever isn't kMain is written as the popup; a test with a third window would need another
    // prefix.
    void add(HWND window, std::string text) {
        events.push_back((window == kMain ? "main: " : "popup: ") + text);
    }
};

// Red follows x and green follows y, so pixels differ across up to 256 x 256 and a shifted,
// cropped or mirrored picture is noticed. The pixel at (20, 10) is 0x140A40.
void FillPattern(Surface& surface) {
    for (int y = 0; y < surface.height(); ++y) {
        for (int x = 0; x < surface.width(); ++x) {
            surface.row(y)[x] =
                static_cast<uint32_t>(x % 256) << 16 | static_cast<uint32_t>(y % 256) << 8 | 0x40;
        }
    }
}

std::shared_ptr<Surface> PatternSurface(int width, int height) {
    auto surface = std::make_shared<Surface>(width, height);
    FillPattern(*surface);
    return surface;
}

bool ShowsSurface(const e2e::Image& image, const Surface& surface) {
    // A picture taken before a resize has taken effect has another size; it counts as not yet
    // right, and no pixel outside either one is read.
    if (image.width != surface.width() || image.height != surface.height()) return false;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (image.at(x, y) != surface.pixel(x, y)) return false;
        }
    }
    return true;
}

// The parameter says whether the server offers the MIT-SHM extension; with false it is started
// without it, so the same tests run over both ways of bringing pixels to the screen.
class X11DriverTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        // Connection::Open takes no argument and finds the server through DISPLAY, so the variable
        // has to point to this test's server first.
        setenv("DISPLAY", desktop_.displayName().c_str(), 1);
        auto connection = x11::Connection::Open();
        ASSERT_TRUE(connection);
        // Read before the connection is moved into the driver, as the pointer is empty afterwards.
        // awaitPicture needs the descriptor.
        driverFd_ = ConnectionNumber(connection->display());
        driver_ = std::make_unique<x11::X11Driver>(std::move(connection));
    }

    // Opens the main window at `rect` with `surface` and waits until it is on the screen.
    Window openMain(Rect rect, std::shared_ptr<Surface> surface) {
        NativeWindowInfo info{WindowKind::Main, nullptr, "Probe", "PROBE", rect, surface, nullptr};
        driver_->createWindow(kMain, info);
        driver_->showWindow(kMain, ShowState::Normal);
        // Handles what has arrived so far without waiting; the wait for the window itself is on
        // the test's own connection.
        driver_->processEvents(false, sink_);
        const Window window = desktop_.waitForWindow("Probe");
        // EXPECT because ASSERT can't be used in a function that returns a value; a caller may
        // therefore be handed 0.
        EXPECT_NE(window, 0u);
        return window;
    }

    // Hands events to the sink until `done` holds; the test's time limit catches a hang.
    void pumpUntil(const std::function<bool()>& done) {
        while (!done()) driver_->processEvents(true, sink_);
    }
    // Counts all events since the list was last cleared, not the new ones: after
    // pumpUntilEvents(2) the next single event is awaited with 3. Extra events don't hang it; the
    // comparison of the list finds them.
    void pumpUntilEvents(size_t count) {
        pumpUntil([&] { return sink_.events.size() >= count; });
    }

    // Waits for the window to show the surface, handing the driver its events meanwhile.
    void awaitPicture(Window window, const Surface& surface, const std::string& what) {
        // Driver and test share one thread, so while the test waits nobody else would answer the
        // server. Input on driverFd_ wakes the wait, and the check then lets the driver work;
        // without that an Expose would stay unanswered and the picture would never come.
        desktop_.waitForImage(
            window, what,
            [&](const e2e::Image& image) {
                driver_->processEvents(false, sink_);
                return ShowsSurface(image, surface);
            },
            driverFd_);
    }

    // Declared before driver_ and so destroyed after it: the driver closes its connection while
    // the server still runs. In the other order it could meet a lost connection, which ends the
    // program.
    e2e::VirtualDesktop desktop_{GetParam() ? std::vector<std::string>{}
                                            : std::vector<std::string>{"-extension", "MIT-SHM"}};
    std::unique_ptr<Driver> driver_;
    int driverFd_ = -1;
    RecordingSink sink_;
};

TEST_P(X11DriverTest, PresentsTheSurfaceAndShowsItAgainWhenUncovered) {
    auto surface = PatternSurface(120, 90);
    const Window window = openMain({0, 0, 120, 90}, surface);
    awaitPicture(window, *surface, "the surface after mapping");

    // Drawing after the first present: only the presented area has to travel.
    for (int y = 10; y < 30; ++y) std::fill_n(surface->row(y).begin() + 20, 40, 0x00FF00u);
    // Left, top, right, bottom, with right and bottom exclusive: columns 20 to 59 and rows 10 to
    // 29, just the pixels filled above.
    driver_->present(kMain, {20, 10, 60, 30});
    awaitPicture(window, *surface, "the surface after a second present");

    // Another client's window covers ours and goes: the driver shows the surface again by itself.
    Display* d = desktop_.display();
    XSetWindowAttributes attributes{};
    attributes.override_redirect = True;
    attributes.background_pixel = 0xFFFFFF;
    const Window cover = XCreateWindow(d, DefaultRootWindow(d), 0, 0, 120, 90, 0, CopyFromParent, InputOutput,
                                       CopyFromParent, CWOverrideRedirect | CWBackPixel, &attributes);
    XMapRaised(d, cover);
    // Makes sure the server has put the cover up before it is destroyed; its removal then uncovers
    // the window.
    XSync(d, False);
    XDestroyWindow(d, cover);
    XSync(d, False);
    // There was no present call since the cover came, so the pixels can only return through the
    // driver's own handling of the events.
    awaitPicture(window, *surface, "the surface after it was uncovered");
    EXPECT_TRUE(sink_.events.empty());
}

TEST_P(X11DriverTest, PresentsAfterTheSurfaceGrew) {
    auto surface = PatternSurface(100, 80);
    const Window window = openMain({0, 0, 100, 80}, surface);
    awaitPicture(window, *surface, "the first size");
    // The driver was given this same surface through the shared pointer, so it now meets 200 x 150
    // = 30000 pixels where there were 8000.
    surface->resize(200, 150);
    // Repeated after the resize so that the whole new area carries the pattern, and not just the
    // old part.
    FillPattern(*surface);
    driver_->moveWindow(kMain, {0, 0, 200, 150});
    driver_->present(kMain, {0, 0, 200, 150});
    awaitPicture(window, *surface, "the grown surface");
}

TEST_P(X11DriverTest, ReportsWhatOthersDoToTheWindow) {
    auto surface = PatternSurface(100, 80);
    const Window window = openMain({0, 0, 100, 80}, surface);
    const std::string id = std::to_string(window);

    // Our own move comes back from the server unreported; a size given by someone else is reported.
    driver_->moveWindow(kMain, {0, 0, 110, 90});
    driver_->processEvents(false, sink_);
    desktop_.xdotool({"windowsize", id, "300", "200"});
    // Each step is awaited before the next is taken. Otherwise a later change could overtake an
    // earlier one and the list would depend on timing.
    pumpUntilEvents(1);
    desktop_.xdotool({"windowunmap", "--sync", id});
    pumpUntilEvents(2);
    desktop_.xdotool({"windowmap", "--sync", id});
    pumpUntilEvents(3);

    XEvent close{};
    close.xclient.type = ClientMessage;
    close.xclient.window = window;
    close.xclient.message_type = XInternAtom(desktop_.display(), "WM_PROTOCOLS", False);
    close.xclient.format = 32;
    close.xclient.data.l[0] = static_cast<long>(XInternAtom(desktop_.display(), "WM_DELETE_WINDOW", False));
    // An empty event mask sends the message to the client that created the window, here the
    // driver's connection.
    XSendEvent(desktop_.display(), window, False, NoEventMask, &close);
    XFlush(desktop_.display());
    pumpUntilEvents(4);

    EXPECT_EQ(sink_.events, (std::vector<std::string>{"main: moved 0,0 300x200", "main: iconic",
                                                      "main: restored", "main: close"}));
}

TEST_P(X11DriverTest, TitleClassAndIcon) {
    // Two pixels side by side, one opaque and one fully transparent, so the alpha byte is checked
    // as well as the colour.
    const win32::gdi::IconImage icon{2, 1, {0xFF112233, 0x00000000}};
    // The title is given with one byte per character: 0xE9 is the e with an acute accent. The
    // window has to carry it as UTF-8, checked below.
    NativeWindowInfo info{WindowKind::Main,       nullptr, "Vorp\xE9k", "VORPEK", {0, 0, 50, 50},
                          PatternSurface(50, 50), &icon};
    driver_->createWindow(kMain, info);
    driver_->showWindow(kMain, ShowState::Normal);
    driver_->processEvents(false, sink_);
    const Window window = desktop_.waitForWindow("Vorp\xE9k");
    ASSERT_NE(window, 0u);

    Display* d = desktop_.display();
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    XGetWindowProperty(d, window, XInternAtom(d, "_NET_WM_NAME", False), 0, 64, False, AnyPropertyType, &type,
                       &format, &count, &after, &data);
    // The accented letter has become two bytes, 0xC3 0xA9. This property has 8-bit items, so count
    // is the length in bytes, 7 here.
    EXPECT_EQ(std::string(reinterpret_cast<char*>(data), count), "Vorp\xC3\xA9k");
    XFree(data);
    XGetWindowProperty(d, window, XInternAtom(d, "_NET_WM_ICON", False), 0, 64, False, AnyPropertyType, &type,
                       &format, &count, &after, &data);
    // Format-32 items come back as longs, sign-extended; on the wire they are 32 bits.
    const auto* longs = reinterpret_cast<const long*>(data);
    // The conversion keeps the low 32 bits: with a 64-bit long, 0xFFFFFFFFFF112233 becomes
    // 0xFF112233 again.
    std::vector<uint32_t> items(longs, longs + count);
    // Width 2, height 1, then the two pixels.
    EXPECT_EQ(items, (std::vector<uint32_t>{2, 1, 0xFF112233, 0}));
    XFree(data);

    XClassHint hint{};
    ASSERT_TRUE(XGetClassHint(d, window, &hint));
    EXPECT_STREQ(hint.res_class, "VORPEK");
    XFree(hint.res_name);
    XFree(hint.res_class);
}

TEST_P(X11DriverTest, KeysThroughTheKeyboardMapping) {
    auto surface = PatternSurface(100, 80);
    const Window window = openMain({0, 0, 100, 80}, surface);
    // Keys go where the pointer is while nobody manages the focus.
    desktop_.xdotool({"mousemove", "--sync", "50", "40"});
    struct Case {
        const char* keys;
        std::vector<std::string> expected;
    };
    // A modifier is a key of its own and comes first, already with its state set: shift+a gives
    // key 16, then key 65. The key number stays the same with shift while the character changes:
    // 65 for 'a' and 'A', 191 for '/' and '?'.
    const Case cases[] = {
        {"a", {"main: key 65 'a'"}},
        {"shift+a", {"main: key 16 '' shift", "main: key 65 'A' shift"}},
        {"alt+question", {"main: key 18 '' alt", "main: key 16 '' alt shift", "main: key 191 '?' alt shift"}},
        {"alt+slash", {"main: key 18 '' alt", "main: key 191 '/' alt"}},
        {"Return", {"main: key 13 '\r'"}},
        {"Escape", {"main: key 27 '\x1b'"}},
        {"Down", {"main: key 40 ''"}},
    };
    for (const Case& c : cases) {
        // pumpUntilEvents counts from the start of the list, so it has to be empty for each case.
        sink_.events.clear();
        desktop_.xdotool({"key", "--window", "0", c.keys});
        pumpUntilEvents(c.expected.size());
        EXPECT_EQ(sink_.events, c.expected) << c.keys;
    }
    (void)window;
}

TEST_P(X11DriverTest, APopupHoldsThePointer) {
    auto surface = PatternSurface(200, 150);
    openMain({0, 0, 200, 150}, surface);
    // The rectangle is in screen coordinates: 60 x 60 pixels with the corner at 100,60, owned by
    // the main window.
    NativeWindowInfo popup{WindowKind::Popup,      kMain,  "", "", {100, 60, 160, 120},
                           PatternSurface(60, 60), nullptr};
    driver_->createWindow(kPopup, popup);
    driver_->showWindow(kPopup, ShowState::Normal);
    driver_->processEvents(false, sink_);
    // The clicks must not come before the popup is up, or the main window would get them.
    ASSERT_NE(desktop_.waitForPopup(), 0u);

    // A click on the main window, and one outside every window of ours, are the popup's.
    desktop_.xdotool({"mousemove", "--sync", "10", "20", "click", "1"});
    desktop_.xdotool({"mousemove", "--sync", "500", "400", "click", "1"});
    // Two clicks, each a press and a release.
    pumpUntilEvents(4);
    // Closed, it lets the pointer go: the main window has its clicks back.
    driver_->showWindow(kPopup, ShowState::Hidden);
    // Lets the driver deal with the hiding before the next click is made.
    driver_->processEvents(false, sink_);
    desktop_.xdotool({"mousemove", "--sync", "30", "40", "click", "1"});
    pumpUntilEvents(6);
    // The popup's events are relative to its own corner at 100,60, even outside it: a click at
    // 10,20 is -90,-40 and one at 500,400 is 400,340. The main window lies at 0,0, so its click
    // keeps 30,40.
    EXPECT_EQ(sink_.events, (std::vector<std::string>{"popup: left down -90,-40", "popup: left up -90,-40",
                                                      "popup: left down 400,340", "popup: left up 400,340",
                                                      "main: left down 30,40", "main: left up 30,40"}));
}

TEST_P(X11DriverTest, AnotherThreadWakesTheWaitingThread) {
    openMain({0, 0, 50, 50}, PatternSurface(50, 50));
    // Repeated to show that a wake is used up by the wait it ends and that the next one works
    // again.
    for (int round = 0; round < 3; ++round) {
        std::thread other([&] { driver_->wake(); });
        driver_->processEvents(true, sink_);  // returns whether the wake came before or during the wait
        // Ends the thread before the next round, so wakes don't pile up; a std::thread destroyed
        // without a join would end the program.
        other.join();
    }
}

TEST_P(X11DriverTest, AWindowDestroyedUnderneathIsHarmless) {
    auto surface = PatternSurface(50, 50);
    const Window window = openMain({0, 0, 50, 50}, surface);
    // Done over the test's connection, so the driver still takes the window for its own when the
    // next calls come.
    XDestroyWindow(desktop_.display(), window);
    XSync(desktop_.display(), False);
    // Each of these names a window the server no longer has. X errors arrive later than the
    // request that caused them, so processEvents has to run before it is known that the driver
    // survives them.
    driver_->moveWindow(kMain, {0, 0, 60, 60});
    driver_->present(kMain, {0, 0, 50, 50});
    driver_->setTitle(kMain, "Gone");
    driver_->processEvents(false, sink_);
    // Destroying what is already gone has to be survived too, and the second processEvents picks
    // up any error it causes.
    driver_->destroyWindow(kMain);
    driver_->processEvents(false, sink_);
    SUCCEED() << "still running";
}

// Under a reparenting window manager: positions are the frame's, and iconic is what WM_STATE says.
class X11DriverManagedTest : public X11DriverTest {
protected:
    void SetUp() override {
        X11DriverTest::SetUp();
        // Started after the driver has connected but before a test opens a window, so the window
        // is framed when it is first mapped.
        manager_ = std::make_unique<e2e::MiniWindowManager>(desktop_.displayName());
    }
    void TearDown() override {
        // The driver goes first, while its window is still managed. Left to the destructors it
        // would be the other way round, as manager_ belongs to the derived class and is destroyed
        // before the members of the base.
        driver_.reset();
        manager_.reset();
    }
    std::unique_ptr<e2e::MiniWindowManager> manager_;
};

// A move asks for the frame's corner; what is reported is where the window itself then is, from
// which the core places popup menus and dialogs.
TEST_P(X11DriverManagedTest, TheFrameGoesWhereTheWindowIsPut) {
    using Manager = e2e::MiniWindowManager;
    const Window client = openMain({0, 0, 120, 90}, PatternSurface(120, 90));
    // Being framed moves the window to 4,20 inside the frame, and that is reported; the frame is
    // looked up only after this event.
    pumpUntilEvents(1);
    const Window frame = manager_->frameOf(client);
    ASSERT_NE(frame, 0u);
    const e2e::WindowGeometry framed = desktop_.geometry(frame);
    EXPECT_EQ(std::vector<int>({framed.x, framed.y}), std::vector<int>({0, 0}));

    // Asks for 150 x 100 with the frame's corner at 30,40; the window itself then lies at 34,60.
    driver_->moveWindow(kMain, {30, 40, 180, 140});
    driver_->processEvents(false, sink_);
    pumpUntilEvents(2);
    manager_->resizeClient(client, 200, 150);
    pumpUntilEvents(3);
    const e2e::WindowGeometry moved = desktop_.geometry(frame);
    // The manager's resize leaves the frame's corner alone, and the frame is larger than the
    // window by its borders.
    EXPECT_EQ(std::vector<int>({moved.x, moved.y, moved.width, moved.height}),
              std::vector<int>(
                  {30, 40, 200 + Manager::kLeft + Manager::kRight, 150 + Manager::kTop + Manager::kBottom}));
    manager_->moveFrame(client, 10, 5);
    pumpUntilEvents(4);
    manager_->iconify(client);
    pumpUntilEvents(5);
    manager_->restore(client);
    pumpUntilEvents(6);
    // Positions are the frame's corner plus 4,20: 0,0 gives 4,20, then 30,40 gives 34,60, and 10,5
    // gives 14,25. Unlike without a manager, the driver's own move is reported here, because the
    // window ends up elsewhere than the asked corner.
    EXPECT_EQ(sink_.events,
              (std::vector<std::string>{"main: moved 4,20 120x90", "main: moved 34,60 150x100",
                                        "main: moved 34,60 200x150", "main: moved 14,25 200x150",
                                        "main: iconic", "main: restored"}));
}

TEST_P(X11DriverManagedTest, TheProgramIconifiesAndRestoresThroughTheManager) {
    const Window client = openMain({0, 0, 120, 90}, PatternSurface(120, 90));
    pumpUntilEvents(1);  // its place in the frame
    driver_->showWindow(kMain, ShowState::Iconic);
    pumpUntilEvents(2);
    driver_->showWindow(kMain, ShowState::Normal);
    pumpUntilEvents(3);
    // Each change of state appears once, although this time the driver asked for it itself.
    EXPECT_EQ(sink_.events,
              (std::vector<std::string>{"main: moved 4,20 120x90", "main: iconic", "main: restored"}));
    EXPECT_NE(desktop_.waitForWindow("Probe"), 0u);
    (void)client;
}

// The managed tests run with shared memory only; those of X11DriverTest itself run both ways. The
// last argument supplies the ending of the test names.
INSTANTIATE_TEST_SUITE_P(SharedMemory, X11DriverManagedTest, ::testing::Values(true),
                         [](const auto&) { return "Shared"; });

INSTANTIATE_TEST_SUITE_P(SharedMemory, X11DriverTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Shared" : "Plain"; });

TEST(X11DriverStart, WithoutADisplayItSaysSo) {
    // No fixture, as that would start a server. The driver has to return null and not end the
    // program, so the message can be read from the captured stderr.
    setenv("DISPLAY", ":424242", 1);
    testing::internal::CaptureStderr();
    EXPECT_EQ(x11::OpenX11Driver(), nullptr);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("cannot open display :424242"), std::string::npos);
}

TEST(X11DriverDeathTest, OtherErrorsAndALostDisplayEndTheProgram) {
    // EXPECT_EXIT runs the block in a child process, so the exit and the changed DISPLAY don't
    // touch the test program. XSync is needed because XFreePixmap has no reply: the error is seen
    // once the connection is read.
    EXPECT_EXIT(
        {
            e2e::VirtualDesktop desktop;
            setenv("DISPLAY", desktop.displayName().c_str(), 1);
            auto connection = x11::Connection::Open();
            XFreePixmap(connection->display(), 0x1234);  // no such pixmap
            XSync(connection->display(), False);
        },
        testing::ExitedWithCode(1), "X error: BadPixmap");
    // The server is killed while the connection is open; XSync waits for an answer that can't come
    // and so runs into the broken connection.
    EXPECT_EXIT(
        {
            e2e::VirtualDesktop desktop;
            setenv("DISPLAY", desktop.displayName().c_str(), 1);
            auto connection = x11::Connection::Open();
            kill(desktop.serverPid(), SIGKILL);
            XSync(connection->display(), False);
        },
        testing::ExitedWithCode(1), "lost the connection to the X server");
}

}  // namespace
