# The running texts of the explanation and afterword pages are compiled into
# the program as resources (:/pages/<name>.txt). The glob is checked at every
# build, so a new text file is picked up without reconfiguring by hand.
file(GLOB ZV_PAGE_TEXTS CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/pages/*.txt)
if(ZV_PAGE_TEXTS AND TARGET zv_ui)
  qt_add_resources(zv_ui zv_page_texts
    PREFIX /pages
    BASE ${CMAKE_CURRENT_LIST_DIR}/pages
    FILES ${ZV_PAGE_TEXTS})
endif()
