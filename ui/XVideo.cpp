/*
 * Asks the X server Qt is connected to for its XVideo adaptors and answers whether one of them
 * takes images; a failure on the way means no.
 */
#include "XVideo.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>
#include <xcb/xv.h>

#include <cstdlib>
#include <memory>

bool XVideo::available()
{
    const auto *x11
        = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11)
        return false;
    xcb_connection_t *connection = x11->connection();
    // The extension alone says little: virtual servers have it with no adaptor behind it.
    const xcb_query_extension_reply_t *extension = xcb_get_extension_data(connection, &xcb_xv_id);
    // This reply belongs to xcb's cache and must not be freed, unlike the adaptor list below,
    // which is the caller's to free.
    if (!extension || !extension->present)
        return false;
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    std::unique_ptr<xcb_xv_query_adaptors_reply_t, decltype(&std::free)> reply(
        xcb_xv_query_adaptors_reply(connection, xcb_xv_query_adaptors(connection, screen->root),
                                    nullptr),
        &std::free);
    // Null when the request failed; the error itself is not asked for.
    if (!reply)
        return false;
    xcb_xv_adaptor_info_iterator_t adaptor = xcb_xv_query_adaptors_info_iterator(reply.get());
    // rem counts the adaptors left, so an empty list skips the loop.
    for (; adaptor.rem; xcb_xv_adaptor_info_next(&adaptor)) {
        if (adaptor.data->type & XCB_XV_TYPE_IMAGE_MASK)
            return true;
    }
    return false;
}
