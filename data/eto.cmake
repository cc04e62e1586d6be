# Calendar files: data/eto/YYYY.eto are copied byte for byte into the program
# folder, where the calendar reader looks for them; a changed file is copied
# again on the next build.
file(GLOB ZV_ETO_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/eto/*.eto)
set(ZV_ETO_OUTPUTS)
foreach(source ${ZV_ETO_SOURCES})
  get_filename_component(name ${source} NAME)
  add_custom_command(
    OUTPUT ${ZV_PROGRAM_DIR}/${name}
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${ZV_PROGRAM_DIR}/${name}
    DEPENDS ${source}
    COMMENT "Calendar file ${name}"
    VERBATIM)
  list(APPEND ZV_ETO_OUTPUTS ${ZV_PROGRAM_DIR}/${name})
endforeach()
add_custom_target(zv_calendar_files ALL DEPENDS ${ZV_ETO_OUTPUTS})
