#include "window_image.h"

#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <mutex>

#include "errors.h"

namespace win32::drivers::x11 {
namespace {

constexpr int kNativeByteOrder = std::endian::native == std::endian::little ? LSBFirst : MSBFirst;

// An image header over pixels we own elsewhere; XInitImage fills in the rest, nothing is allocated.
XImage ImageOver(const Connection& connection, const Surface& surface) {
    XImage image{};
    image.width = surface.width();
    image.height = surface.height();
    image.format = ZPixmap;
    image.data = reinterpret_cast<char*>(const_cast<uint32_t*>(surface.pixels().data()));
    image.byte_order = kNativeByteOrder;
    image.bitmap_unit = 32;
    image.bitmap_bit_order = kNativeByteOrder;
    image.bitmap_pad = 32;
    image.depth = connection.depth();
    image.bytes_per_line = surface.width() * 4;
    image.bits_per_pixel = 32;
    image.red_mask = connection.visual()->red_mask;
    image.green_mask = connection.visual()->green_mask;
    image.blue_mask = connection.visual()->blue_mask;
    XInitImage(&image);
    return image;
}

}  // namespace

WindowImage::WindowImage(const Connection& connection, Window window)
    : connection_(connection),
      window_(window),
      gc_(XCreateGC(connection.display(), window, 0, nullptr)),
      useShared_(connection.sharedMemory()) {}

WindowImage::~WindowImage() {
    detach();
    XFreeGC(connection_.display(), gc_);
}

void WindowImage::present(const Surface& surface, Rect area) {
    if (useShared_) awaitCompletion();  // before taking the lock, so drawing threads are not held up
    std::lock_guard lock(surface.lock());
    area = area.intersect({0, 0, surface.width(), surface.height()});
    if (area.empty()) return;
    const bool sharedFits =
        shared_ && shared_->width == surface.width() && shared_->height == surface.height();
    if (useShared_ && (sharedFits || attach(surface.width(), surface.height()))) {
        presentShared(surface, area);
    } else {
        presentPlain(surface, area);
    }
}

void WindowImage::presentShared(const Surface& surface, Rect area) {
    const size_t bytes = static_cast<size_t>(area.width()) * 4;
    for (int y = area.top; y < area.bottom; ++y) {
        const uint32_t* from = surface.pixels().data() + static_cast<size_t>(y) * surface.width() + area.left;
        std::memcpy(shared_->data + static_cast<size_t>(y) * shared_->bytes_per_line + area.left * 4, from,
                    bytes);
    }
    XShmPutImage(connection_.display(), window_, gc_, shared_, area.left, area.top, area.left, area.top,
                 static_cast<unsigned>(area.width()), static_cast<unsigned>(area.height()), True);
    inFlight_ = true;
}

void WindowImage::presentPlain(const Surface& surface, Rect area) {
    // XPutImage has copied the pixels into the request stream by the time it returns.
    XImage image = ImageOver(connection_, surface);
    XPutImage(connection_.display(), window_, gc_, &image, area.left, area.top, area.left, area.top,
              static_cast<unsigned>(area.width()), static_cast<unsigned>(area.height()));
}

bool WindowImage::attach(int width, int height) {
    detach();
    Display* display = connection_.display();
    shared_ =
        XShmCreateImage(display, connection_.visual(), static_cast<unsigned>(connection_.depth()), ZPixmap,
                        nullptr, &segment_, static_cast<unsigned>(width), static_cast<unsigned>(height));
    segment_.shmid =
        shmget(IPC_PRIVATE, static_cast<size_t>(shared_->bytes_per_line) * height, IPC_CREAT | 0600);
    if (segment_.shmid >= 0) {
        segment_.shmaddr = shared_->data = static_cast<char*>(shmat(segment_.shmid, nullptr, 0));
        segment_.readOnly = True;
        ErrorTrap trap(display);
        XShmAttach(display, &segment_);
        const bool failed = trap.failed();
        // Marked for removal now, the segment goes away with the last detach, even after a crash.
        shmctl(segment_.shmid, IPC_RMID, nullptr);
        if (!failed) return true;
        shmdt(segment_.shmaddr);
    }
    // No segment or a server on another host: plain requests from now on.
    shared_->data = nullptr;
    XDestroyImage(shared_);
    shared_ = nullptr;
    useShared_ = false;
    return false;
}

void WindowImage::detach() {
    if (!shared_) return;
    XShmDetach(connection_.display(), &segment_);
    shared_->data = nullptr;  // the segment, not XDestroyImage's to free
    XDestroyImage(shared_);
    shmdt(segment_.shmaddr);
    shared_ = nullptr;
}

void WindowImage::completed(const XShmCompletionEvent& event) {
    if (event.shmseg == segment_.shmseg) inFlight_ = false;
}

// Normally the completion has come in with the other events by the next present; when it has
// not, one round trip makes sure the server is done with the image (and never waits for an event
// that a window destroyed underneath would not send).
void WindowImage::awaitCompletion() {
    if (!inFlight_) return;
    XSync(connection_.display(), False);
    inFlight_ = false;
}

}  // namespace win32::drivers::x11
