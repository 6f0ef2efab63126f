# The desktop entry and the AppStream description, checked by the validators a desktop's menu and a
# software centre use, so that an error in them shows here rather than as a missing menu entry.
add_test(NAME packaging_desktop_entry
         COMMAND desktop-file-validate ${CMAKE_SOURCE_DIR}/packaging/org.parlevo.Parlevo.desktop)
add_test(NAME packaging_metainfo
         COMMAND appstreamcli validate --no-net ${CMAKE_SOURCE_DIR}/packaging/org.parlevo.Parlevo.metainfo.xml)
# A hint is fine; a warning or an error fails.
set_tests_properties(packaging_desktop_entry PROPERTIES FAIL_REGULAR_EXPRESSION "error:|warning:")
