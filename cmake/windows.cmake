# The Windows build (cross-built with mingw-w64 against Qt for Windows): the program as a windowed
# .exe with its icon and version information, the tests run under Wine, and the portable folder
# with its zip archive (the target ormeta_windows_folder, `make windows`).

enable_language(RC)

# Tests and the smoke test run under Wine through one wrapper, which finds Qt's DLLs and the mingw
# runtime and keeps a Wine prefix of its own in the build folder.
get_filename_component(ORMETA_QT_WINDOWS_DIR "${Qt6_DIR}/../../.." ABSOLUTE)
get_filename_component(ORMETA_MINGW_GCC_DIR "${CMAKE_CXX_COMPILER}" REALPATH)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libstdc++-6.dll
                OUTPUT_VARIABLE ORMETA_MINGW_LIBSTDCXX OUTPUT_STRIP_TRAILING_WHITESPACE)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libwinpthread-1.dll
                OUTPUT_VARIABLE ORMETA_MINGW_WINPTHREAD OUTPUT_STRIP_TRAILING_WHITESPACE)
get_filename_component(ORMETA_MINGW_RUNTIME_DIR "${ORMETA_MINGW_LIBSTDCXX}" DIRECTORY)
get_filename_component(ORMETA_MINGW_THREADS_DIR "${ORMETA_MINGW_WINPTHREAD}" DIRECTORY)
set(ORMETA_WINE_PREFIX ${CMAKE_BINARY_DIR}/wine)
# Qt's offscreen platform on Windows reads fonts from a folder of its own, not from the system:
# for the tests, the fonts the Linux tests draw with (Wine's Tahoma, Liberation, DejaVu).
set(ORMETA_TEST_FONTS ${CMAKE_BINARY_DIR}/test-fonts)
file(GLOB test_fonts /usr/share/wine/fonts/tahoma.ttf
     /usr/share/fonts/truetype/liberation/LiberationSerif-*.ttf /usr/share/fonts/truetype/liberation/LiberationSans-*.ttf
     /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf /usr/share/fonts/truetype/dejavu/DejaVuSans-*.ttf
     /usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf /usr/share/fonts/truetype/dejavu/DejaVuSerif-*.ttf)
file(COPY ${test_fonts} DESTINATION ${ORMETA_TEST_FONTS})
get_filename_component(ORMETA_MINGW_THREADS_DIR "${ORMETA_MINGW_THREADS_DIR}" ABSOLUTE)
set(ORMETA_WINE_PATH "${ORMETA_QT_WINDOWS_DIR}/bin;${ORMETA_MINGW_RUNTIME_DIR};${ORMETA_MINGW_THREADS_DIR}")
configure_file(${CMAKE_CURRENT_LIST_DIR}/wine-run.sh.in ${CMAKE_BINARY_DIR}/wine-run @ONLY
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_BINARY_DIR}/wine-run)

# The Windows Installer package is made with wixl and msibuild (Debian's wixl and msitools).
find_program(ORMETA_WIXL wixl REQUIRED)
find_program(ORMETA_MSIBUILD msibuild REQUIRED)

# The program's Windows properties, its portable folder with the zip archive and the Windows
# Installer package, the smoke test and the installer's test.
function(ormeta_windows_program)
  # The icon in every size Windows asks for, and the version information of the project.
  set(icons)
  foreach(size 16 24 32 48 64 128)
    list(APPEND icons ${CMAKE_SOURCE_DIR}/resources/desktop/icons/ormeta-${size}.png)
  endforeach()
  set(ico ${CMAKE_BINARY_DIR}/windows/ormeta.ico)
  set(big ${CMAKE_SOURCE_DIR}/resources/desktop/icons/ormeta-256.png)
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/windows)
  execute_process(COMMAND icotool -c -o ${ico} ${icons} --raw=${big} COMMAND_ERROR_IS_FATAL ANY)
  set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${icons} ${big})
  set(ORMETA_ICON_FILE ${ico})
  configure_file(${CMAKE_SOURCE_DIR}/resources/windows/ormeta.rc.in ${CMAKE_BINARY_DIR}/windows/ormeta.rc @ONLY)
  target_sources(ormeta PRIVATE ${CMAKE_BINARY_DIR}/windows/ormeta.rc)
  # A windowed program: no console window opens beside it.
  set_target_properties(ormeta PROPERTIES WIN32_EXECUTABLE ON)
  # Windows' way of naming a module: ormeta-download.dll.
  set_target_properties(ormeta_download PROPERTIES PREFIX "")

  # The portable folder build/ormeta/ and the release archive beside it.
  set(folder ${CMAKE_BINARY_DIR}/ormeta)
  set(zip ${CMAKE_BINARY_DIR}/ormeta-${PROJECT_VERSION}-win64.zip)
  # The package of that folder: `make-msi PACKAGE VERSION` makes one (the installer's test makes a
  # newer one too); Windows Installer versions have three numbers.
  set(msi ${CMAKE_BINARY_DIR}/ormeta-${PROJECT_VERSION}-x64.msi)
  set(msi_version ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.0)
  if(NOT "${PROJECT_VERSION_PATCH}" STREQUAL "")
    set(msi_version ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH})
  endif()
  set(make_msi ${CMAKE_BINARY_DIR}/make-msi)
  file(CONFIGURE OUTPUT ${make_msi} CONTENT "#!/bin/sh\n\
# Makes the Windows Installer package of ${folder}: make-msi PACKAGE VERSION\n\
exec \"${CMAKE_COMMAND}\" -DFOLDER=\"${folder}\" \"-DMSI=$1\" \"-DVERSION=$2\" -DICON=\"${ico}\" \\\n\
  -DTEMPLATE=\"${CMAKE_SOURCE_DIR}/resources/windows/ormeta.wxs.in\" -DWIXL=\"${ORMETA_WIXL}\" \\\n\
  -DMSIBUILD=\"${ORMETA_MSIBUILD}\" -P \"${CMAKE_SOURCE_DIR}/cmake/windows-msi.cmake\"\n")
  file(CHMOD ${make_msi} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  add_custom_target(ormeta_windows_folder
    COMMAND ${CMAKE_COMMAND}
      -DFOLDER=${folder} -DZIP=${zip}
      -DPROGRAM=$<TARGET_FILE:ormeta> -DMODULE=$<TARGET_FILE:ormeta_download>
      -DQT_DIR=${ORMETA_QT_WINDOWS_DIR}
      "-DSEARCH_DIRS=${ORMETA_QT_WINDOWS_DIR}/bin|${ORMETA_MINGW_RUNTIME_DIR}|${ORMETA_MINGW_THREADS_DIR}"
      -DOBJDUMP=${CMAKE_OBJDUMP} -DSTRIP=${CMAKE_STRIP}
      -DREADME=${CMAKE_SOURCE_DIR}/resources/windows/readme.ru.txt
      -DVERSION=${PROJECT_VERSION}
      -P ${CMAKE_SOURCE_DIR}/cmake/windows-deploy.cmake
    COMMAND ${make_msi} ${msi} ${msi_version}
    DEPENDS ${CMAKE_SOURCE_DIR}/cmake/windows-deploy.cmake ${CMAKE_SOURCE_DIR}/resources/windows/readme.ru.txt
            ${CMAKE_SOURCE_DIR}/cmake/windows-msi.cmake ${CMAKE_SOURCE_DIR}/resources/windows/ormeta.wxs.in
    COMMENT "Portable folder ${folder}, ${zip} and ${msi}"
    VERBATIM)
  add_dependencies(ormeta_windows_folder ormeta ormeta_download)

  # The real program from a copy of that folder, under Wine on the X screen the tests run on
  # (make windows-test gives them one).
  add_test(NAME tst_windows_smoke
    COMMAND ${CMAKE_SOURCE_DIR}/scripts/windows-smoke.sh ${folder} ${CMAKE_BINARY_DIR}/wine-run)
  # Both find the program's windows by their titles on the one X screen: one at a time.
  set_tests_properties(tst_windows_smoke PROPERTIES TIMEOUT 300 RESOURCE_LOCK x-screen)

  # The package as a clinic's IT installs it, silently, in a fresh Wine prefix: the program starts
  # from its shortcut, keeps its templates in the user's folder, a newer package replaces it and
  # keeps them, and removing it leaves them.
  add_test(NAME tst_windows_msi
    COMMAND ${CMAKE_SOURCE_DIR}/scripts/windows-msi-test.sh ${msi} ${folder} ${make_msi} ${CMAKE_BINARY_DIR}/wine-run)
  set_tests_properties(tst_windows_msi PROPERTIES TIMEOUT 600 RESOURCE_LOCK x-screen)
endfunction()
