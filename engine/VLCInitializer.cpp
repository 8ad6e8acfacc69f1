#include "VLCInitializer.h"

#include <vlc/vlc.h>

#include <iterator>

VLCInitializer::VLCInitializer(QObject *parent)
    : QThread(parent)
{
}

VLCInitializer::~VLCInitializer()
{
    wait();
    if (libvlc_instance_t *instance = releaseInstance())
        libvlc_release(instance);
}

libvlc_instance_t *VLCInitializer::releaseInstance()
{
    return vlcInstance.exchange(nullptr);
}

void VLCInitializer::run()
{
    const char *const arguments[] = { "--no-xlib", "--quiet", "--no-video-title-show" };
    libvlc_instance_t *instance = libvlc_new(int(std::size(arguments)), arguments);
    vlcInstance = instance;
    emit initializationComplete(instance != nullptr);
}
