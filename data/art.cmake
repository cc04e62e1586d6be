# Pictures: drawn by tools/artgen from the drawing code and the SVG sources in
# data/art, into bmp/ and BTN/ of the program folder.
if(TARGET zevavir-artgen)
  set(ZV_ART_SOURCE_DIR ${CMAKE_CURRENT_LIST_DIR}/art)
  file(GLOB ZV_ART_SVG CONFIGURE_DEPENDS ${ZV_ART_SOURCE_DIR}/*.svg)

  set(ZV_ART_FILES ${ZV_PROGRAM_DIR}/bmp/Kairon.bmp ${ZV_PROGRAM_DIR}/bmp/HYOUSI01.BMP
    ${ZV_PROGRAM_DIR}/bmp/onmyoji.bmp ${ZV_PROGRAM_DIR}/bmp/ari.bmp ${ZV_PROGRAM_DIR}/bmp/kirigirisu.bmp)
  foreach(name sindan db_sento db_mae db_tugi db_saigo db_sakujyo db_syusei db_memo db_kensaku
               menu_env menu_close)
    list(APPEND ZV_ART_FILES ${ZV_PROGRAM_DIR}/BTN/${name}.bmp ${ZV_PROGRAM_DIR}/BTN/${name}_.bmp)
  endforeach()
  foreach(n RANGE 1 28)
    if(NOT n EQUAL 20)
      list(APPEND ZV_ART_FILES ${ZV_PROGRAM_DIR}/bmp/QR27-${n}.bmp)
    endif()
  endforeach()
  foreach(n 01 02 03 04 05 06 07 08 09 10)
    list(APPEND ZV_ART_FILES ${ZV_PROGRAM_DIR}/bmp/jikkan${n}.bmp)
  endforeach()
  foreach(name ryouen renai daigan syobai kenkou fuhu)
    list(APPEND ZV_ART_FILES ${ZV_PROGRAM_DIR}/bmp/${name}.jpg)
  endforeach()

  add_custom_command(
    OUTPUT ${ZV_ART_FILES}
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
            $<TARGET_FILE:zevavir-artgen> --svg ${ZV_ART_SOURCE_DIR} --out ${ZV_PROGRAM_DIR}
    DEPENDS zevavir-artgen ${ZV_ART_SVG}
    COMMENT "Drawing the pictures into ${ZV_PROGRAM_DIR}/bmp and BTN"
    VERBATIM)
  add_custom_target(zv_art ALL DEPENDS ${ZV_ART_FILES})
endif()
