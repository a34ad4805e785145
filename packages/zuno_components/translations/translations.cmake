# The module's texts for translators. `zuno_lupdate` writes the template of every text a user
# sees (translations/zuno.ts, in the source tree) from the QML and C++ sources; a translation
# built from it as zuno_<language>.qm and installed in "translations" beside the module is loaded
# for the host's locale (src/translations). The build also makes a pseudo-translation,
# zuno_en_XA.qm (every text bracketed, accented and about 40 % longer) in bin/translations, so a
# run with LANG=en_XA shows what a longer language does to the pages.
find_package(Qt6 REQUIRED COMPONENTS LinguistTools)
find_package(Python3 REQUIRED COMPONENTS Interpreter)

set(zuno_text_roots ${CMAKE_CURRENT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/packages/platform/src/qml)
file(GLOB_RECURSE zuno_text_files CONFIGURE_DEPENDS
  ${CMAKE_CURRENT_SOURCE_DIR}/src/*.qml ${CMAKE_CURRENT_SOURCE_DIR}/src/*.cpp ${PROJECT_SOURCE_DIR}/packages/platform/src/*.qml)
set(zuno_lupdate_options -silent -locations none -source-language en_US -extensions qml,cpp)

add_custom_target(zuno_lupdate
  COMMAND Qt6::lupdate ${zuno_lupdate_options} -no-obsolete ${zuno_text_roots} -ts ${CMAKE_CURRENT_SOURCE_DIR}/translations/zuno.ts
  COMMENT "Writing the translation template translations/zuno.ts"
  VERBATIM)

set(zuno_pseudo_template ${CMAKE_CURRENT_BINARY_DIR}/zuno_template.ts)
set(zuno_pseudo_ts ${CMAKE_CURRENT_BINARY_DIR}/zuno_en_XA.ts)
set(zuno_pseudo_qm ${CMAKE_BINARY_DIR}/bin/translations/zuno_en_XA.qm)
add_custom_command(OUTPUT ${zuno_pseudo_qm}
  COMMAND ${CMAKE_COMMAND} -E rm -f ${zuno_pseudo_template}
  COMMAND Qt6::lupdate ${zuno_lupdate_options} ${zuno_text_roots} -ts ${zuno_pseudo_template}
  COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/scripts/pseudo_translation.py ${zuno_pseudo_template} ${zuno_pseudo_ts}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/bin/translations
  COMMAND Qt6::lrelease -silent ${zuno_pseudo_ts} -qm ${zuno_pseudo_qm}
  DEPENDS ${zuno_text_files} ${PROJECT_SOURCE_DIR}/scripts/pseudo_translation.py
  COMMENT "Pseudo-translating the module's texts"
  VERBATIM)
add_custom_target(zuno_pseudo_translation ALL DEPENDS ${zuno_pseudo_qm})

if(TARGET translations_tests)
  target_compile_definitions(translations_tests PRIVATE ZUNO_PSEUDO_QM="${zuno_pseudo_qm}")
  add_dependencies(translations_tests zuno_pseudo_translation)
endif()
