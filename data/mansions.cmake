# The mansion list's texts (names, characterisations, source passages) are
# compiled into the program as a resource: the list is fixed data of the
# window, not a file the practitioner edits. Without the file the window shows
# the names only.
set(ZV_MANSION_LIST ${CMAKE_CURRENT_LIST_DIR}/mansions/list.tsv)
if(TARGET zv_ui AND EXISTS ${ZV_MANSION_LIST})
  qt_add_resources(zv_ui zv_mansion_list
    PREFIX /mansions
    BASE ${CMAKE_CURRENT_LIST_DIR}/mansions
    FILES ${ZV_MANSION_LIST})
endif()
