# SPDX-License-Identifier: GPL-3.0-or-later
# The translation catalogues: Qt Linguist's sources (translations/kelvaro_<language>.ts) made
# into compiled catalogues (build/assets/translations/kelvaro_<language>.qm) by lrelease. The
# window and the headless driver load the same files; the English one (plural forms only) is
# also built into the core, so English plurals need no file. `update-translations` runs lupdate
# over the sources and keeps every catalogue's translations.
find_program(KELVARO_LRELEASE NAMES lrelease lrelease-qt6 PATHS /usr/lib/qt6/bin REQUIRED)
find_program(KELVARO_LUPDATE NAMES lupdate lupdate-qt6 PATHS /usr/lib/qt6/bin)

set(KELVARO_TRANSLATIONS_DIR ${KELVARO_ASSETS_DIR}/translations)
file(MAKE_DIRECTORY ${KELVARO_TRANSLATIONS_DIR})
file(GLOB kelvaro_ts CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/translations/kelvaro_*.ts)
set(KELVARO_QM_FILES)
foreach(ts ${kelvaro_ts})
  get_filename_component(name ${ts} NAME_WE)
  set(qm ${KELVARO_TRANSLATIONS_DIR}/${name}.qm)
  add_custom_command(OUTPUT ${qm}
    COMMAND ${KELVARO_LRELEASE} -silent ${ts} -qm ${qm}
    DEPENDS ${ts} VERBATIM)
  list(APPEND KELVARO_QM_FILES ${qm})
endforeach()
add_custom_target(kelvaro_translations ALL DEPENDS ${KELVARO_QM_FILES})

set(kelvaro_english_cpp ${CMAKE_BINARY_DIR}/generated/english_catalog.cpp)
add_custom_command(OUTPUT ${kelvaro_english_cpp}
  COMMAND ${CMAKE_COMMAND} -DQM=${KELVARO_TRANSLATIONS_DIR}/kelvaro_en.qm
    -DOUT=${kelvaro_english_cpp} -P ${CMAKE_SOURCE_DIR}/translations/embed_catalog.cmake
  DEPENDS ${KELVARO_TRANSLATIONS_DIR}/kelvaro_en.qm ${CMAKE_SOURCE_DIR}/translations/embed_catalog.cmake
  VERBATIM)
target_sources(kelvaro_core PRIVATE ${kelvaro_english_cpp})
add_dependencies(kelvaro_core kelvaro_translations)

if(KELVARO_LUPDATE)
  # Tr(context, source, …) is read as Qt's translate(), KELVARO_TEXT as QT_TRANSLATE_NOOP
  # (src/platform/text_catalog.h). No line numbers in the sources, so that moving code does
  # not change the catalogues.
  set(lupdate_args -silent -locations none -extensions cpp,h,qml
    -tr-function-alias translate+=Tr,QT_TRANSLATE_NOOP+=KELVARO_TEXT
    ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/qt)
  set(update_commands)
  foreach(ts ${kelvaro_ts})
    get_filename_component(name ${ts} NAME_WE)
    string(REGEX REPLACE "^kelvaro_" "" language ${name})
    if(language STREQUAL "en")
      list(APPEND update_commands COMMAND ${KELVARO_LUPDATE} ${lupdate_args} -pluralonly
        -target-language en -ts ${ts})
    else()
      list(APPEND update_commands COMMAND ${KELVARO_LUPDATE} ${lupdate_args}
        -target-language ${language} -ts ${ts})
    endif()
  endforeach()
  add_custom_target(update-translations ${update_commands} VERBATIM
    COMMENT "lupdate: translations/*.ts from src/ and qt/")
endif()
