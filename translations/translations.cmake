# The interface's translations: korvalen_<lang>.ts, compiled into the GUI library's resources
# under :/i18n. `cmake --build build --target update_translations` runs lupdate over the sources.
set(KORVALEN_LANGUAGES de es fr)
set(KORVALEN_TS_FILES "")
foreach(language IN LISTS KORVALEN_LANGUAGES)
    list(APPEND KORVALEN_TS_FILES "${CMAKE_SOURCE_DIR}/translations/korvalen_${language}.ts")
endforeach()
qt_add_translations(korvalen_gui
    TS_FILES ${KORVALEN_TS_FILES}
    SOURCES ${KORVALEN_CORE_SOURCES} ${KORVALEN_GUI_SOURCES} "${CMAKE_SOURCE_DIR}/app/main.cpp"
    RESOURCE_PREFIX /i18n
    LUPDATE_OPTIONS -no-obsolete -locations none)
