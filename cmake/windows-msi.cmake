cmake_policy(VERSION 3.22)
# Makes the Windows Installer package MSI of the portable folder FOLDER with wixl: every file of the
# folder into Program Files\Ormeta, a shortcut "Ormeta" in the Start menu, an entry in the list of
# installed programs with the icon ICON. VERSION is the package's version (three numbers: Windows
# Installer compares no more), the one that decides upgrades. Run by the target
# ormeta_windows_folder, and by the installer's test for a second, newer package, with cmake -P.
foreach(var FOLDER MSI VERSION ICON TEMPLATE WIXL MSIBUILD)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "windows-msi: ${var} not given")
  endif()
endforeach()
if(NOT VERSION MATCHES "^[0-9]+\\.[0-9]+\\.[0-9]+$")
  message(FATAL_ERROR "windows-msi: the version ${VERSION} is not of three numbers")
endif()

# The program's upgrade code, never to change; each file's component code follows from it and the
# file's place, so that every build gives a file the same one.
set(UPGRADE_CODE "BE265A01-24E8-4BFB-A475-6BA76AF4AFA6")
function(component_guid path out)
  string(UUID guid NAMESPACE ${UPGRADE_CODE} NAME "${path}" TYPE SHA1 UPPER)
  set(${out} ${guid} PARENT_SCOPE)
endfunction()
# An identifier of the package's tables for a path inside the folder.
function(table_id prefix path out)
  string(MD5 hash "${path}")
  string(SUBSTRING ${hash} 0 16 hash)
  set(${out} ${prefix}${hash} PARENT_SCOPE)
endfunction()
function(xml_escape text out)
  string(REPLACE "&" "&amp;" text "${text}")
  string(REPLACE "<" "&lt;" text "${text}")
  string(REPLACE ">" "&gt;" text "${text}")
  string(REPLACE "\"" "&quot;" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE files RELATIVE ${FOLDER} LIST_DIRECTORIES false ${FOLDER}/*)
list(SORT files)
if(NOT "ormeta.exe" IN_LIST files)
  message(FATAL_ERROR "windows-msi: no ormeta.exe in ${FOLDER}")
endif()

# The folders below Program Files\Ormeta, each inside its parent.
set(dirs)
foreach(file IN LISTS files)
  get_filename_component(dir ${file} DIRECTORY)
  while(dir)
    list(APPEND dirs ${dir})
    get_filename_component(dir ${dir} DIRECTORY)
  endwhile()
endforeach()
list(REMOVE_DUPLICATES dirs)
list(SORT dirs)
function(directory_tree parent indent out)
  set(text "")
  foreach(dir IN LISTS dirs)
    get_filename_component(up "${dir}" DIRECTORY)
    if(up STREQUAL parent)
      get_filename_component(name ${dir} NAME)
      table_id(d ${dir} id)
      xml_escape("${name}" name)
      directory_tree("${dir}" "${indent}  " inner)
      string(APPEND text "${indent}<Directory Id=\"${id}\" Name=\"${name}\">\n${inner}${indent}</Directory>\n")
    endif()
  endforeach()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()
directory_tree("" "          " DIRECTORIES)

# One component a file, with the file as its key; the program's carries the Start menu shortcut.
set(COMPONENTS "")
set(COMPONENT_REFS "")
foreach(file IN LISTS files)
  get_filename_component(dir ${file} DIRECTORY)
  get_filename_component(name ${file} NAME)
  if(dir)
    table_id(d ${dir} dir_id)
  else()
    set(dir_id INSTALLDIR)
  endif()
  table_id(c ${file} component_id)
  table_id(f ${file} file_id)
  component_guid(${file} guid)
  xml_escape("${name}" xml_name)
  set(shortcut "")
  if(file STREQUAL "ormeta.exe")
    # not advertised: a plain link to the program, which every system and tool understands
    string(CONCAT shortcut
      "        <Shortcut Id=\"startMenuShortcut\" Directory=\"ProgramMenuFolder\" Name=\"Ormeta\"\n"
      "                  Target=\"[#${file_id}]\" WorkingDirectory=\"INSTALLDIR\"/>\n")
  endif()
  string(APPEND COMPONENTS
    "    <DirectoryRef Id=\"${dir_id}\">\n"
    "      <Component Id=\"${component_id}\" Guid=\"${guid}\" Win64=\"yes\">\n"
    "        <File Id=\"${file_id}\" Name=\"${xml_name}\" Source=\"${file}\" KeyPath=\"yes\"/>\n"
    "${shortcut}"
    "      </Component>\n"
    "    </DirectoryRef>\n")
  string(APPEND COMPONENT_REFS "      <ComponentRef Id=\"${component_id}\"/>\n")
endforeach()

set(MSI_VERSION ${VERSION})
get_filename_component(msi_dir ${MSI} DIRECTORY)
get_filename_component(msi_name ${MSI} NAME_WLE)
set(wxs ${msi_dir}/${msi_name}.wxs)
# wixl takes every path as relative to the folder it runs in: the folder's files, and the icon.
file(MAKE_DIRECTORY ${msi_dir})
file(COPY_FILE ${ICON} ${msi_dir}/ormeta.ico)
file(RELATIVE_PATH ICON ${FOLDER} ${msi_dir}/ormeta.ico)
configure_file(${TEMPLATE} ${wxs} @ONLY)
file(REMOVE ${MSI})
execute_process(COMMAND ${WIXL} --arch x64 --includedir ${msi_dir} --output ${MSI} ${wxs}
                WORKING_DIRECTORY ${FOLDER} RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "windows-msi: wixl failed on ${wxs}:\n${err}")
endif()
# wixl writes texts in no code page and drops what is not ASCII: the package's texts are Windows-1251
# (what Russian Windows reads), and the Russian ones are set after it.
file(WRITE ${msi_dir}/_ForceCodepage.idt "\r\n\r\n1251\t_ForceCodepage\r\n")
execute_process(COMMAND ${MSIBUILD} ${MSI} -i ${msi_dir}/_ForceCodepage.idt
  -q "UPDATE `Shortcut` SET `Description` = 'Кодирование CEAP хронических заболеваний вен' WHERE `Shortcut` = 'startMenuShortcut'"
  -q "UPDATE `LaunchCondition` SET `Description` = 'Уже установлена более новая версия Ormeta.' WHERE `Condition` = 'NOT WIX_DOWNGRADE_DETECTED'"
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR err MATCHES "CRITICAL|fail")
  message(FATAL_ERROR "windows-msi: msibuild failed on ${MSI}:\n${out}${err}")
endif()
file(SIZE ${MSI} size)
math(EXPR kib "${size} / 1024")
message(STATUS "${MSI}: ${kib} KiB, version ${VERSION}")
