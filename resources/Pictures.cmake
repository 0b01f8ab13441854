# The twenty pictures, compiled into co2gui as the Qt resource "pictures"
# (paths ":/pictures/<file name>"). Pictures.cpp registers the resource at the
# first open, so it is found also when co2gui is linked statically.
# Regenerate the files with the make_pictures tool (see tools/make_pictures.cpp).
set(CO2_PICTURE_FILES
  tau1.jpg delta1.jpg pressure1.JPG fugacity1.JPG helmholtz1.JPG
  enthalpy1.JPG entropy1.JPG energy1.JPG cv1.JPG cp1.JPG cp2.JPG
  joule.JPG sound.JPG Logo10.jpg Liquid2.jpg Vapour2.jpg gibbs.JPG
  sat1.JPG sat2.JPG sat3.JPG)
list(TRANSFORM CO2_PICTURE_FILES PREPEND "${CMAKE_CURRENT_LIST_DIR}/pictures/"
     OUTPUT_VARIABLE CO2_PICTURE_PATHS)
set(CO2_PICTURE_QRC "${CMAKE_CURRENT_BINARY_DIR}/pictures.qrc")
set(_qrc "<RCC>\n  <qresource prefix=\"/pictures\">\n")
foreach(f ${CO2_PICTURE_FILES})
  string(APPEND _qrc "    <file alias=\"${f}\">${CMAKE_CURRENT_LIST_DIR}/pictures/${f}</file>\n")
endforeach()
string(APPEND _qrc "  </qresource>\n</RCC>\n")
file(CONFIGURE OUTPUT ${CO2_PICTURE_QRC} CONTENT "${_qrc}")
target_sources(co2gui PRIVATE ${CO2_PICTURE_QRC})
set_source_files_properties(${CO2_PICTURE_QRC} PROPERTIES OBJECT_DEPENDS "${CO2_PICTURE_PATHS}")
