# Fails when a source of a logic library includes a header of Qt GUI, Qt Widgets or Qt Network:
# the module forms (<QtWidgets/QWidget>, <QtGui>) and the bare forms (<QWidget>, <qpainter.h>)
# that resolve in those modules' folders. Qt Core exports the root of Qt's headers, so the
# module forms would otherwise compile in a logic library.
#
#   cmake -DLISTS=<file> -P check-logic-includes.cmake
#
# LISTS: a CMake file that sets SOURCES, the files to read, and MODULE_DIRS, the header folders of
# those modules.

cmake_minimum_required(VERSION 3.22)
include("${LISTS}")
set(forbidden_modules QtGui QtWidgets QtNetwork)
set(faults "")
foreach(source IN LISTS SOURCES)
  file(STRINGS "${source}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]+)[>\"].*$" "\\1" header "${line}")
    set(module "")
    string(REGEX MATCH "^([A-Za-z]+)(/|$)" prefix "${header}")
    if(CMAKE_MATCH_1 IN_LIST forbidden_modules)
      set(module ${CMAKE_MATCH_1})
    else()
      foreach(dir IN LISTS MODULE_DIRS)
        if(EXISTS "${dir}/${header}" AND NOT IS_DIRECTORY "${dir}/${header}")
          get_filename_component(module "${dir}" NAME)
          break()
        endif()
      endforeach()
    endif()
    if(module)
      string(STRIP "${line}" line)
      list(APPEND faults "${source}: ${line} (${module})")
    endif()
  endforeach()
endforeach()
if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "A logic library includes a header of Qt GUI, Widgets or Network:\n  ${text}")
endif()
