# The catalog's tests run against a real korvalen-catalog, twice: on SQLite, and on a PostgreSQL
# that this test run starts (initdb into a temporary folder, a private port) and stops.
find_package(Qt6 REQUIRED COMPONENTS Sql Network)
pkg_check_modules(KORVALEN_TEST_HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
add_library(korvalen_catalog_testsupport STATIC
    catalog/CatalogTestServer.cpp catalog/CatalogTestServer.h)
target_include_directories(korvalen_catalog_testsupport PUBLIC catalog)
target_link_libraries(korvalen_catalog_testsupport
    PUBLIC korvalen_catalog Qt6::Sql Qt6::Network PkgConfig::KORVALEN_TEST_HTTPLIB
    PRIVATE korvalen_options)

set(KORVALEN_CATALOG_PG_STATE "${CMAKE_BINARY_DIR}/catalog-postgres")
add_test(NAME catalog_postgres_start
    COMMAND bash "${CMAKE_SOURCE_DIR}/scripts/catalog-test-postgres.sh" start "${KORVALEN_CATALOG_PG_STATE}")
add_test(NAME catalog_postgres_stop
    COMMAND bash "${CMAKE_SOURCE_DIR}/scripts/catalog-test-postgres.sh" stop "${KORVALEN_CATALOG_PG_STATE}")
set_tests_properties(catalog_postgres_start PROPERTIES FIXTURES_SETUP catalog_postgres TIMEOUT 120)
set_tests_properties(catalog_postgres_stop PROPERTIES FIXTURES_CLEANUP catalog_postgres TIMEOUT 120)

file(GLOB KORVALEN_CATALOG_TESTS CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/catalog/tst_*.cpp")
foreach(source IN LISTS KORVALEN_CATALOG_TESTS)
    get_filename_component(name "${source}" NAME_WE)
    set(target "catalog_${name}")
    target_link_libraries(${target} PRIVATE korvalen_catalog_testsupport)
    get_test_property(${target} ENVIRONMENT environment)
    list(APPEND environment "KORVALEN_CATALOG_BINARY=$<TARGET_FILE:korvalen-catalog>")
    set_tests_properties(${target} PROPERTIES
        ENVIRONMENT "${environment};KORVALEN_CATALOG_DATABASE=sqlite")
    add_test(NAME ${target}_postgresql
        COMMAND bash "${CMAKE_SOURCE_DIR}/scripts/with-display.sh" "$<TARGET_FILE:${target}>")
    set_tests_properties(${target}_postgresql PROPERTIES
        FIXTURES_REQUIRED "test_media;catalog_postgres"
        TIMEOUT 600
        ENVIRONMENT "${environment};KORVALEN_CATALOG_DATABASE=postgresql;KORVALEN_CATALOG_PG_URL_FILE=${KORVALEN_CATALOG_PG_STATE}/url")
endforeach()

# The player's catalog client, against the real server.
if(TARGET ui_tst_CatalogClient)
    target_link_libraries(ui_tst_CatalogClient PRIVATE korvalen_catalog_testsupport)
    set_property(TEST ui_tst_CatalogClient APPEND PROPERTY ENVIRONMENT
        "KORVALEN_CATALOG_BINARY=$<TARGET_FILE:korvalen-catalog>")
endif()
if(TARGET app_tst_MainWindowCatalog)
    target_link_libraries(app_tst_MainWindowCatalog PRIVATE korvalen_catalog_testsupport)
    set_property(TEST app_tst_MainWindowCatalog APPEND PROPERTY ENVIRONMENT
        "KORVALEN_CATALOG_BINARY=$<TARGET_FILE:korvalen-catalog>")
endif()
