# The compiled-in resource bundle "korvalen".
file(GLOB KORVALEN_RESOURCE_FILES CONFIGURE_DEPENDS
    "${CMAKE_SOURCE_DIR}/resources/icons/*.png" "${CMAKE_SOURCE_DIR}/resources/images/*.png")
if(KORVALEN_RESOURCE_FILES)
    qt_add_resources(korvalen_gui "korvalen"
        PREFIX "/"
        BASE "${CMAKE_SOURCE_DIR}/resources"
        FILES ${KORVALEN_RESOURCE_FILES})
endif()

# Draws the icon and splash image into the source tree; not part of the default build:
#   cmake --build build --target images
add_executable(korvalen-make-images "${CMAKE_SOURCE_DIR}/resources/generator/make_images.cpp")
set_target_properties(korvalen-make-images PROPERTIES EXCLUDE_FROM_ALL TRUE)
target_link_libraries(korvalen-make-images PRIVATE Qt6::Gui korvalen_options)
add_custom_target(images
    COMMAND korvalen-make-images
        "${CMAKE_SOURCE_DIR}/resources/icons" "${CMAKE_SOURCE_DIR}/resources/images"
    COMMENT "Drawing the application icon and splash image")
