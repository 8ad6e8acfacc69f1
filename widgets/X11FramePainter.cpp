/*
 * Draws video pictures into an X window of its own, a child of the video surface, over the
 * connection Qt already holds. create() checks that the display can take the pixels and makes the
 * window; present() then scales and converts each planar picture to BGRA, centres it, and fills
 * the rest with black. Pixels travel through shared memory, or in plain requests where the server
 * cannot attach it. Only the surface size is guarded by a mutex, so setSize() may run beside
 * present(), but calls of present() and clear() must not overlap.
 */
#include "X11FramePainter.h"

#include "PlanarFrame.h"

#include <QGuiApplication>
#include <QMutexLocker>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/shm.h>
#include <xcb/xcb.h>

extern "C" {
#include <libswscale/swscale.h>
}

#include <sys/ipc.h>
#include <sys/shm.h>

#include <cstdlib>
#include <memory>

namespace {

constexpr int bytesPerPixel = 4;
// Bilinear without the extra accuracy: cheap, and at most a pixel's softness on the way down.
constexpr int scalingMethod = SWS_FAST_BILINEAR;
// From this height on a video is HD and its colours follow BT.709; below it, BT.601.
constexpr int highDefinitionLines = 720;

// Null without an application object or on a platform other than X11; create() then gives up.
xcb_connection_t *applicationConnection()
{
    const auto *x11
        = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// The server keeps 24- and 32-bit pixels in 32 bits, lowest byte first, as BGRA is laid out.
bool takesBgra(xcb_connection_t *connection, uint8_t depth)
{
    const xcb_setup_t *setup = xcb_get_setup(connection);
    if ((depth != 24 && depth != 32) || setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST)
        return false;
    xcb_format_iterator_t format = xcb_setup_pixmap_formats_iterator(setup);
    for (; format.rem; xcb_format_next(&format)) {
        // The depth alone does not settle it: a server may pack depth 24 into 24 bits per pixel,
        // and that layout is refused.
        if (format.data->depth == depth)
            return format.data->bits_per_pixel == 32;
    }
    return false;
}

// An answer shows only that the extension is there. Whether the server can reach this machine's
// memory comes out at the first attach, in fit().
bool offersSharedMemory(xcb_connection_t *connection)
{
    std::unique_ptr<xcb_shm_query_version_reply_t, decltype(&std::free)> reply(
        xcb_shm_query_version_reply(connection, xcb_shm_query_version(connection), nullptr),
        &std::free);
    return reply != nullptr;
}

// The largest size of the given aspect that fits the surface. In 1920x1080, aspect 2.4 keeps the
// width and gives 1920x800; aspect 4:3 would need 1440 lines, so the height is held at 1080 and
// the width becomes 1440. An aspect of zero or less fills the surface, and neither side drops
// below 1.
QSize fitted(QSize surface, double aspect)
{
    if (aspect <= 0)
        return surface;
    int width = surface.width();
    int height = qRound(width / aspect);
    if (height > surface.height()) {
        height = surface.height();
        width = qRound(height * aspect);
    }
    return { std::max(1, width), std::max(1, height) };
}

} // namespace

X11FramePainter *X11FramePainter::create(uint32_t parentWindow, QSize size)
{
    xcb_connection_t *connection = applicationConnection();
    if (!connection)
        return nullptr;
    // The child window copies its parent's depth, and pictures must be sent in that same depth, so
    // the parent is asked for it first.
    std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> geometry(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, parentWindow), nullptr),
        &std::free);
    if (!geometry || !takesBgra(connection, geometry->depth))
        return nullptr;

    const uint32_t window = xcb_generate_id(connection);
    // No background: the server leaves an uncovered part as it is until it is drawn again, so
    // a closing dialog does not flash black over the picture. Only exposures are selected, so
    // clicks go on to the surface's own window.
    const uint32_t values[] = { XCB_BACK_PIXMAP_NONE, XCB_EVENT_MASK_EXPOSURE };
    // X refuses a window with a side of 0, hence the minimum of 1 here and in setSize().
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, parentWindow, 0, 0,
                      uint16_t(std::max(1, size.width())), uint16_t(std::max(1, size.height())), 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT,
                      XCB_CW_BACK_PIXMAP | XCB_CW_EVENT_MASK, values);
    // Beneath the surface's other native windows (the cover over a blank segment).
    const uint32_t bottom[] = { XCB_STACK_MODE_BELOW };
    xcb_configure_window(connection, window, XCB_CONFIG_WINDOW_STACK_MODE, bottom);
    auto *painter = new X11FramePainter(connection, window, geometry->depth);
    // Also stores the size for present(), which draws nothing while the surface size is empty. The
    // window stays unmapped until the first picture.
    painter->setSize(size);
    return painter;
}

X11FramePainter::X11FramePainter(xcb_connection_t *xcb, uint32_t window, uint8_t windowDepth)
    : connection(xcb)
    , windowId(window)
    , depth(windowDepth)
    , sharedMemory(offersSharedMemory(xcb))
{
    context = xcb_generate_id(connection);
    // The values must follow the order of the mask's bits: the foreground comes before graphics
    // exposures.
    const uint32_t values[] = { 0 /* black */, 0 };
    xcb_create_gc(connection, context, windowId, XCB_GC_FOREGROUND | XCB_GC_GRAPHICS_EXPOSURES,
                  values);
}

X11FramePainter::~X11FramePainter()
{
    // Shared images are detached over the connection, and the final flush sends those requests
    // along with the freeing of the context and the window.
    for (Image &image : images)
        release(image);
    sws_freeContext(scaler);
    xcb_free_gc(connection, context);
    xcb_destroy_window(connection, windowId);
    xcb_flush(connection);
}

void X11FramePainter::setSize(QSize size)
{
    {
        // Held for the assignment alone, so present() does not wait for the X requests below.
        const QMutexLocker locker(&sizeMutex);
        surfaceSize = size;
    }
    const uint32_t values[]
        = { uint32_t(std::max(1, size.width())), uint32_t(std::max(1, size.height())) };
    xcb_configure_window(connection, windowId, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT,
                         values);
    xcb_flush(connection);
}

void X11FramePainter::present(const PlanarFrame &frame)
{
    QSize surface;
    {
        // Copied once, so the whole picture is laid out for one size even if the surface is
        // resized meanwhile.
        const QMutexLocker locker(&sizeMutex);
        surface = surfaceSize;
    }
    if (surface.isEmpty() || frame.width <= 0 || frame.height <= 0)
        return;
    const QSize picture = fitted(surface, frame.displayAspect);
    // The images take turns because a shared-memory put does not wait for the server to read the
    // pixels: writing into the image just sent could spoil the picture on its way to the screen.
    Image &image = images[nextImage];
    nextImage = (nextImage + 1) % images.size();
    if (!fit(image, picture))
        return;

    SwsContext *scaled = sws_getCachedContext(scaler, frame.width, frame.height, AV_PIX_FMT_YUV420P,
                                              picture.width(), picture.height(), AV_PIX_FMT_BGRA,
                                              scalingMethod, nullptr, nullptr, nullptr);
    if (!scaled)
        return;
    if (scaled != scaler || scalerSourceHeight != frame.height) {
        // The source's height decides, not the size on screen: a 1080-line video in a small window
        // still gets BT.709, a 480-line one BT.601.
        const int space = frame.height >= highDefinitionLines ? SWS_CS_ITU709 : SWS_CS_ITU601;
        // Video levels in, full-range pixels out.
        sws_setColorspaceDetails(scaled, sws_getCoefficients(space), 0,
                                 sws_getCoefficients(SWS_CS_DEFAULT), 1, 0, 1 << 16, 1 << 16);
        scalerSourceHeight = frame.height;
    }
    scaler = scaled;
    const uint8_t *const source[] = { frame.planes[0], frame.planes[1], frame.planes[2] };
    const int sourcePitches[] = { frame.pitches[0], frame.pitches[1], frame.pitches[2] };
    uint8_t *const target[] = { image.pixels };
    // Rows lie without padding, as put() expects: 1440 pixels make 5760 bytes.
    const int targetPitches[] = { picture.width() * bytesPerPixel };
    sws_scale(scaler, source, sourcePitches, 0, frame.height, target, targetPitches);

    // A picture 1440 wide on a surface of 1920 starts at 240. When the difference is odd, the
    // right or bottom bar gets the extra pixel.
    const int x = (surface.width() - picture.width()) / 2;
    const int y = (surface.height() - picture.height()) / 2;
    // Mapped before drawing, since X discards what is drawn into an unmapped window.
    if (!mapped) {
        xcb_map_window(connection, windowId);
        mapped = true;
    }
    fillBars(surface, x, y, picture);
    put(image, x, y);
    xcb_flush(connection);
}

void X11FramePainter::clear()
{
    // Out of the way: what the surface shows without a picture (the loading notice) is seen.
    if (!mapped)
        return;
    // The next present() maps the window again.
    xcb_unmap_window(connection, windowId);
    xcb_flush(connection);
    mapped = false;
}

// Makes the image hold exactly this size, reusing its memory when the size is unchanged. New
// memory holds no picture yet, and false means present() drops this one.
bool X11FramePainter::fit(Image &image, QSize size)
{
    if (image.pixels && image.size == size)
        return true;
    release(image);
    const size_t bytes = size_t(size.width()) * size_t(size.height()) * bytesPerPixel;
    if (!sharedMemory) {
        // Plain memory leaves memoryId negative, which is how put() and release() tell the two
        // kinds apart.
        image.pixels = static_cast<uint8_t *>(std::malloc(bytes));
        image.size = size;
        return image.pixels != nullptr;
    }
    image.memoryId = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
    if (image.memoryId < 0)
        return false;
    void *address = shmat(image.memoryId, nullptr, 0);
    // shmat() reports failure as -1, not null. The segment is removed by hand here, as it would
    // otherwise outlive the program.
    if (address == reinterpret_cast<void *>(-1)) {
        shmctl(image.memoryId, IPC_RMID, nullptr);
        image.memoryId = -1;
        return false;
    }
    image.pixels = static_cast<uint8_t *>(address);
    image.size = size;
    image.segment = xcb_generate_id(connection);
    // The checked request waits for the server's verdict, which must be known before the segment
    // is marked for removal. The last argument makes the server's access read-only.
    xcb_generic_error_t *error = xcb_request_check(
        connection, xcb_shm_attach_checked(connection, image.segment, uint32_t(image.memoryId), 1));
    // Once the server holds it, the segment goes away with the last of the two to let go.
    shmctl(image.memoryId, IPC_RMID, nullptr);
    if (error) {
        std::free(error);
        shmdt(image.pixels);
        image = Image();
        // A server that cannot attach (another machine's): plain requests from here on.
        sharedMemory = false;
        // Goes one level deep at most, because the plain branch is taken now.
        return fit(image, size);
    }
    return true;
}

void X11FramePainter::release(Image &image)
{
    if (!image.pixels)
        return;
    // The server handles requests in order, so a put sent earlier is done before this detach, and
    // its own attachment keeps the memory alive until then.
    if (image.memoryId >= 0) {
        xcb_shm_detach(connection, image.segment);
        shmdt(image.pixels);
    } else {
        std::free(image.pixels);
    }
    image = Image();
}

void X11FramePainter::put(const Image &image, int x, int y)
{
    const int width = image.size.width();
    const int height = image.size.height();
    if (image.memoryId >= 0) {
        xcb_shm_put_image(connection, windowId, context, uint16_t(width), uint16_t(height), 0, 0,
                          uint16_t(width), uint16_t(height), int16_t(x), int16_t(y), depth,
                          XCB_IMAGE_FORMAT_Z_PIXMAP, 0, image.segment, 0);
        return;
    }
    // Without shared memory the picture goes in bands that fit a request.
    const size_t rowBytes = size_t(width) * bytesPerPixel;
    // The limit is counted in units of 4 bytes, and 64 bytes are kept back for the request's
    // header. With a limit of 65535 units, 262076 bytes remain: 45 rows of 5760 bytes, so 1080
    // rows go in 24 bands.
    const size_t requestBytes = size_t(xcb_get_maximum_request_length(connection)) * 4;
    const int rowsPerRequest = int(std::max<size_t>(1, (requestBytes - 64) / rowBytes));
    for (int row = 0; row < height; row += rowsPerRequest) {
        // The last band may be shorter.
        const int rows = std::min(rowsPerRequest, height - row);
        xcb_put_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, windowId, context, uint16_t(width),
                      uint16_t(rows), int16_t(x), int16_t(y + row), 0, depth,
                      uint32_t(rowBytes * size_t(rows)), image.pixels + rowBytes * size_t(row));
    }
}

// The four bars surround the picture without touching it, so it is not blackened between two
// frames. For 1440x1080 centred on 1920x1080, the top and bottom bars have no height, the left one
// covers 0 to 240, and the right one starts at 1680 and is 240 wide.
void X11FramePainter::fillBars(QSize surface, int x, int y, QSize picture)
{
    const int right = x + picture.width();
    const int bottom = y + picture.height();
    const xcb_rectangle_t bars[] = {
        { 0, 0, uint16_t(surface.width()), uint16_t(y) },
        { 0, int16_t(bottom), uint16_t(surface.width()), uint16_t(surface.height() - bottom) },
        { 0, int16_t(y), uint16_t(x), uint16_t(picture.height()) },
        { int16_t(right), int16_t(y), uint16_t(surface.width() - right),
          uint16_t(picture.height()) },
    };
    for (const xcb_rectangle_t &bar : bars) {
        if (bar.width > 0 && bar.height > 0)
            xcb_poly_fill_rectangle(connection, windowId, context, 1, &bar);
    }
}
