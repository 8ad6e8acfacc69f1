# The compiled-in resource bundle "korvalen".
file(GLOB KORVALEN_RESOURCE_FILES CONFIGURE_DEPENDS
    "${CMAKE_SOURCE_DIR}/resources/icons/*.png" "${CMAKE_SOURCE_DIR}/resources/images/*.png")
if(KORVALEN_RESOURCE_FILES)
    qt_add_resources(korvalen_core "korvalen"
        PREFIX "/"
        BASE "${CMAKE_SOURCE_DIR}/resources"
        FILES ${KORVALEN_RESOURCE_FILES})
endif()
