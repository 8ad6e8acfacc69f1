#pragma once

struct PlanarFrame;

// Puts decoded pictures on screen. Called on LibVLC's video thread, and on the GUI thread to show
// the last picture again; never two calls at once.
class FramePresenter
{
public:
    virtual ~FramePresenter() = default;

    virtual void present(const PlanarFrame &frame) = 0;
    // No picture: the surface goes black.
    virtual void clear() = 0;
};
