#pragma once

#include "FramePresenter.h"

#include <QMutex>
#include <QSize>

#include <array>
#include <cstdint>

struct SwsContext;
struct xcb_connection_t;

// Draws pictures into a window of its own inside the video surface, over the X connection the
// application already has, from whichever thread presents them: the picture is scaled to fit,
// centred with black bars, and put through shared memory where the server offers it. The window
// is mapped only while there is a picture.
class X11FramePainter final : public FramePresenter
{
public:
    // Null where the display is no X server or its pixels are not 32-bit.
    static X11FramePainter *create(uint32_t parentWindow, QSize size);
    ~X11FramePainter() override;
    X11FramePainter(const X11FramePainter &) = delete;
    X11FramePainter &operator=(const X11FramePainter &) = delete;

    uint32_t window() const { return windowId; }
    // GUI thread; present the picture again afterwards.
    void setSize(QSize size);

    void present(const PlanarFrame &frame) override;
    void clear() override;

private:
    struct Image
    {
        uint32_t segment = 0;
        int memoryId = -1;
        uint8_t *pixels = nullptr;
        QSize size;
    };

    X11FramePainter(xcb_connection_t *connection, uint32_t window, uint8_t depth);

    bool fit(Image &image, QSize size);
    void release(Image &image);
    void put(const Image &image, int x, int y);
    void fillBars(QSize surface, int x, int y, QSize picture);

    xcb_connection_t *connection = nullptr;
    uint32_t windowId = 0;
    uint32_t context = 0;
    uint8_t depth = 0;
    bool sharedMemory = false;
    bool mapped = false;
    mutable QMutex sizeMutex;
    QSize surfaceSize;
    // Two images in turn: the server may still be reading the one put last.
    std::array<Image, 2> images;
    size_t nextImage = 0;
    SwsContext *scaler = nullptr;
    int scalerSourceHeight = -1;
};
