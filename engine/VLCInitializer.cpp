/*
 * Makes the LibVLC instance on a worker thread and keeps it in an atomic slot until a caller takes
 * it or the destructor releases it.
 */
#include "VLCInitializer.h"

#include "VLCOptions.h"

#include <vlc/vlc.h>

VLCInitializer::VLCInitializer(QObject *parent)
    : QThread(parent)
{
}

VLCInitializer::~VLCInitializer()
{
    // run() has to be over, or it could store an instance after the release.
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
    libvlc_instance_t *instance = VLCOptions::createInstance();
    vlcInstance = instance;
    emit initializationComplete(instance != nullptr);
}
