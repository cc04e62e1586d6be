# Seed tables: the text tables and the mansion table as the program ships them,
# built by zevavir-seedgen from the sources here into <program folder>/seed/.
# At start-up the program copies a seed only where the practitioner has no
# table yet, so rebuilding the seeds never touches edited tables.
set(ZV_SEED_DIR ${ZV_PROGRAM_DIR}/seed)
set(ZV_SEED_OUTPUTS)

# The source files are named on the command line, so adding or removing one
# rebuilds the seed as surely as editing one.
foreach(folder db db2 aisyo)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/texts/${folder}/*.txt)
  list(SORT sources)
  add_custom_command(
    OUTPUT ${ZV_SEED_DIR}/${folder}/bunsyo.db
    COMMAND zevavir-seedgen texts ${ZV_SEED_DIR}/${folder}/bunsyo.db ${sources}
    DEPENDS zevavir-seedgen ${sources}
    COMMENT "Seed text table ${folder}/bunsyo.db"
    VERBATIM)
  list(APPEND ZV_SEED_OUTPUTS ${ZV_SEED_DIR}/${folder}/bunsyo.db)
endforeach()

# The mansion rows may not exist yet in a young checkout: then there is no
# mansion seed (start-up says so) until they do.
file(GLOB ZV_RUNA_SOURCE CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/runa/runano.txt)
if(ZV_RUNA_SOURCE)
  add_custom_command(
    OUTPUT ${ZV_SEED_DIR}/runa/RUNANO.DB
    COMMAND zevavir-seedgen runa ${ZV_SEED_DIR}/runa/RUNANO.DB ${ZV_RUNA_SOURCE}
    DEPENDS zevavir-seedgen ${ZV_RUNA_SOURCE}
    COMMENT "Seed mansion table runa/RUNANO.DB"
    VERBATIM)
  list(APPEND ZV_SEED_OUTPUTS ${ZV_SEED_DIR}/runa/RUNANO.DB)
else()
  message(STATUS "data/runa/runano.txt is missing: no mansion seed table")
endif()

# Every version of every text ever shipped: start-up brings unedited entries
# of an existing installation up to the texts shipped now.
add_custom_command(
  OUTPUT ${ZV_SEED_DIR}/shipped-texts.tsv
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_LIST_DIR}/texts/shipped-texts.tsv ${ZV_SEED_DIR}/shipped-texts.tsv
  DEPENDS ${CMAKE_CURRENT_LIST_DIR}/texts/shipped-texts.tsv
  COMMENT "Shipped text versions"
  VERBATIM)
list(APPEND ZV_SEED_OUTPUTS ${ZV_SEED_DIR}/shipped-texts.tsv)

add_custom_target(zv_seed_tables ALL DEPENDS ${ZV_SEED_OUTPUTS})
