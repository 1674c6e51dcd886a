// Measures the game beside the bare Xlib program under a virtual X server of its own: start to
// first frame, peak resident memory, a click's disc on screen, and the Computer <> Computer
// worker's moves on screen. Run by bench.sh; prints one table.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "../game_screen.h"
#include "../virtual_desktop.h"

namespace {

using Clock = std::chrono::steady_clock;
using e2e::GameScreen;
using e2e::Image;
using e2e::VirtualDesktop;

// Applies to both programs, so the bare one yields 10 x 6 = 60 click samples.
constexpr int kRounds = 10;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Keeps the raw samples, because a median needs all of them; summary sorts a copy and leaves the
// order of arrival alone.
struct Samples {
    std::vector<double> values;
    void add(double v) { values.push_back(v); }
    // With an even count the median is the upper of the two middle values: for 10 samples it is
    // sorted[5], the sixth smallest. No samples give "-", which also keeps front and back off an
    // empty vector.
    std::string summary(const char* unit) const {
        if (values.empty()) return "-";
        std::vector<double> sorted = values;
        std::sort(sorted.begin(), sorted.end());
        char text[128];
        std::snprintf(text, sizeof text, "median %.2f %s (min %.2f, max %.2f, n=%zu)",
                      sorted[sorted.size() / 2], unit, sorted.front(), sorted.back(), sorted.size());
        return text;
    }
};

// The two worker counters are raised only by WatchWorkerGame; they stay 0 for the bare program,
// and Print then leaves out the worker rows.
struct Figures {
    Samples firstFrame;
    Samples peakMiB;
    Samples click;
    Samples workerGap;
    int workerMoves = 0;
    int workerMovesSeenAlone = 0;
};

// The position is in screen coordinates. The motion has to come first, since a fake button event
// lands wherever the pointer is, and the flush sends the events at once instead of leaving them in
// Xlib's buffer.
void Click(Display* display, e2e::Point at) {
    XTestFakeMotionEvent(display, -1, at.x, at.y, 0);
    XTestFakeButtonEvent(display, Button1, True, 0);
    XTestFakeButtonEvent(display, Button1, False, 0);
    XFlush(display);
}

// Asks the program to end as a window manager's close box would. It then exits by itself, and Run
// needs that exit status before it records the memory.
void Close(Display* display, Window window) {
    XEvent close{};
    close.xclient.type = ClientMessage;
    close.xclient.window = window;
    close.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    close.xclient.format = 32;
    close.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    // With an empty event mask the server delivers the event to the client that created the
    // window, whatever events that client selected.
    XSendEvent(display, window, False, NoEventMask, &close);
    XFlush(display);
}

// Starts the program, waits for its first frame and hands the window to `play`; then closes it.
void Run(VirtualDesktop& desktop, const std::string& program, const std::string& title,
         const std::function<bool(const Image&)>& firstFrame, const std::function<void(Window)>& play,
         Figures& figures) {
    // Taken before the process is created, so forking, loading and connecting to the server all
    // count towards the first frame.
    const Clock::time_point start = Clock::now();
    e2e::ChildProcess child({program}, {desktop.environment()});
    const Window window = desktop.waitForWindow(title);
    desktop.waitForImage(window, title + "-first-frame", firstFrame);
    figures.firstFrame.add(MillisecondsSince(start));
    play(window);
    Close(desktop.display(), window);
    // The peak is filled in by waitForExit, so it can be read only afterwards. A timeout gives an
    // empty result, which is not equal to 0, so like a failing exit it adds no memory sample.
    if (child.waitForExit(VirtualDesktop::kPatience) == 0)
        figures.peakMiB.add(child.peakResidentKiB() / 1024.0);
}

Figures MeasureBare(VirtualDesktop& desktop, const std::string& program) {
    Figures figures;
    for (int round = 0; round < kRounds; ++round) {
        Run(
            desktop, program, "Bare",
            [](const Image& image) { return image.at(1, image.height - 1) == e2e::kGround; },
            [&](Window window) {
                // The points run from (30, 100) to (155, 150). Steps of 25 pixels across keep the
                // 10 x 10 squares apart, so the pixel awaited below has not been coloured by an
                // earlier click.
                for (int i = 0; i < 6; ++i) {
                    const e2e::Point at{30 + 25 * i, 100 + 10 * i};
                    const Clock::time_point clicked = Clock::now();
                    Click(desktop.display(), at);
                    desktop.waitForImage(window, "bare-click", [&](const Image& image) {
                        return image.at(at.x, at.y) == e2e::kPlayer0;
                    });
                    figures.click.add(MillisecondsSince(clicked));
                }
            },
            figures);
    }
    return figures;
}

bool ShowsFreshBoard(const Image& image) {
    const auto screen = GameScreen::Read(image);
    return screen && screen->freshBoard(6);
}

// Clicks the first empty cell until the game is over; each click's disc is timed.
void PlayHumanMoves(VirtualDesktop& desktop, Window window, Figures& figures) {
    // Run has already waited for ShowsFreshBoard to hold, so the search starts from a board that
    // has been drawn.
    GameScreen screen = *GameScreen::Read(desktop.capture(window));
    for (int move = 0; move < 18; ++move) {
        // Cells are numbered row by row on the 6 x 6 board: cell 8 is column 2, row 1. Reaching 36
        // means that the board is full.
        int cell = 0;
        while (cell < 36 && screen.occupied(cell % 6, cell / 6)) ++cell;
        if (cell == 36) return;
        const Clock::time_point clicked = Clock::now();
        Click(desktop.display(), screen.cellCentre(cell % 6, cell / 6));
        // Only the clicked cell is looked at, so other discs neither end the wait nor hold it up.
        const Image image = desktop.waitForImage(window, "vorpek-click", [&](const Image& picture) {
            const auto now = GameScreen::Read(picture);
            return now && now->occupied(cell % 6, cell / 6);
        });
        figures.click.add(MillisecondsSince(clicked));
        // The predicate accepted this same image, so it reads as a board; the next search for an
        // empty cell starts from it.
        screen = *GameScreen::Read(image);
    }
}

// Chooses Computer <> Computer in the Type dialog through the menus, as a person would, and
// watches the worker's game: when each move shows up, and whether moves show up one by one.
void WatchWorkerGame(VirtualDesktop& desktop, Window window, Figures& figures) {
    Display* display = desktop.display();
    const GameScreen screen = *GameScreen::Read(desktop.capture(window));
    // Half the bar's height is the vertical middle of the menu bar; index 1 is its second item.
    Click(display, {screen.menuItemCentres().at(1), screen.menuBarHeight() / 2});
    const Window gamePopup = desktop.waitForPopup();
    const e2e::WindowGeometry popup = desktop.geometry(gamePopup);
    // Of three equal entries the centres lie at 1/6, 3/6 and 5/6 of the height: in a popup 60
    // pixels high, at 10, 30 and 50.
    Click(display, {popup.x + popup.width / 2, popup.y + popup.height * 3 / 6});  // "&Settings", 2nd of 3
    const e2e::WindowGeometry settings = desktop.geometry(desktop.waitForPopup({gamePopup}));
    Click(display,
          {settings.x + settings.width / 2, settings.y + settings.height * 5 / 6});  // "Type", 3rd of 3
    // The dialog that the Type entry opens is found by the window title "Size", and its closing is
    // awaited under the same title.
    const Window dialog = desktop.waitForWindow("Size");
    const e2e::WindowGeometry box = desktop.geometry(dialog);
    // Dialog units to pixels from the dialog's own size (127 x 127 units).
    const auto unit = [&](int x, int y) {
        // Multiplying before dividing keeps the precision of integer arithmetic: in a box 200
        // pixels wide, unit 35 is 35 * 200 / 127 = 55, whereas 200 / 127 first would give 35.
        return e2e::Point{box.x + x * box.width / 127, box.y + y * box.height / 127};
    };
    Click(display, unit(15 + 20, 96 + 5));  // "Computer <> Computer"
    // Taken before the click on OK, so the first gap also covers the closing of the dialog and the
    // start of the game.
    const Clock::time_point ok = Clock::now();
    Click(display, unit(60 + 25, 15 + 7));  // OK
    desktop.waitForWindowGone("Size");

    int seen = 0;
    Clock::time_point last = ok;
    // The predicate does the measuring as a side effect of the wait: each picture it is given is
    // compared with the highest count seen so far, and the wait ends only at 36 discs.
    desktop.waitForImage(window, "vorpek-worker-game", [&](const Image& picture) {
        const auto now = GameScreen::Read(picture);
        if (!now) return false;
        const int count = now->occupiedCount(6);
        // Several discs can turn up between two pictures. Going from 5 to 7 adds one gap and two
        // moves, but nothing to workerMovesSeenAlone, which grows only when the difference is
        // exactly 1.
        if (count > seen) {
            figures.workerGap.add(MillisecondsSince(last));
            last = Clock::now();
            figures.workerMoves += count - seen;
            figures.workerMovesSeenAlone += count - seen == 1;
            seen = count;
        }
        return count == 36;
    });
}

// The worker's game is an eleventh run, and Run records its first frame and memory too, so those
// rows can show n=11 beside the bare program's n=10.
Figures MeasureVorpek(VirtualDesktop& desktop, const std::string& program) {
    Figures figures;
    for (int round = 0; round < kRounds; ++round) {
        Run(
            desktop, program, "Vorpek", ShowsFreshBoard,
            [&](Window window) { PlayHumanMoves(desktop, window, figures); }, figures);
    }
    // On a fresh board, so that every disc seen after OK is the worker's.
    Run(
        desktop, program, "Vorpek", ShowsFreshBoard,
        [&](Window window) { WatchWorkerGame(desktop, window, figures); }, figures);
    return figures;
}

void Print(const char* name, const Figures& f) {
    std::printf("%s\n", name);
    std::printf("  start to first frame     %s\n", f.firstFrame.summary("ms").c_str());
    std::printf("  peak resident memory     %s\n", f.peakMiB.summary("MiB").c_str());
    std::printf("  click to disc on screen  %s\n", f.click.summary("ms").c_str());
    if (f.workerMoves > 0) {
        std::printf("  worker: OK to 1st move, then between moves on screen  %s\n",
                    f.workerGap.summary("ms").c_str());
        std::printf("  worker: moves shown one frame each  %d of %d\n", f.workerMovesSeenAlone,
                    f.workerMoves);
    }
}

}  // namespace

// The exit code is 2 for wrong arguments, 1 for an exception and 0 for a finished table. The game
// comes first on the command line although it is measured second.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <vorpek> <bare_xlib>\n", argv[0]);
        return 2;
    }
    try {
        VirtualDesktop desktop;
        // Both in one run, on the same server.
        const Figures bare = MeasureBare(desktop, argv[2]);
        const Figures vorpek = MeasureVorpek(desktop, argv[1]);
        // Printing waits until both programs are measured, so an exception on the way leaves no
        // partial table on standard output.
        Print("bare Xlib program", bare);
        Print("vorpek", vorpek);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", argv[0], e.what());
        return 1;
    }
}
