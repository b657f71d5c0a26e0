# Runs at install time: gives the game folder a course and a COURSES.GRV that lists it. Both then
# belong to the operator, so neither is ever replaced.

# Whether `find` finds anything with these arguments.
function(finds result)
  execute_process(COMMAND find -H ${ARGN} OUTPUT_VARIABLE found COMMAND_ERROR_IS_FATAL ANY)
  string(COMPARE NOTEQUAL "${found}" "" any)
  set(${result} ${any} PARENT_SCOPE)
endfunction()

# The programs match names whatever their case, so hollymer.scr counts as HOLLYMER.SCR.
function(lacks result folder name)
  finds(present "${folder}" -mindepth 1 -maxdepth 1 -iname "${name}")
  if(present)
    message(STATUS "Keeping: ${folder}/${name}")
    set(${result} FALSE PARENT_SCOPE)
  else()
    message(STATUS "Installing: ${folder}/${name}")
    set(${result} TRUE PARENT_SCOPE)
  endif()
endfunction()

function(padded result text width)
  string(REPEAT " " ${width} blanks)
  string(SUBSTRING "${text}${blanks}" 0 ${width} text)
  set(${result} "${text}" PARENT_SCOPE)
endfunction()

function(course_name result script)
  set(keyword "[Nn][Aa][Mm][Ee] [Oo][Ff] [Cc][Oo][Uu][Rr][Ss][Ee]:")
  file(STRINGS "${script}" lines REGEX "${keyword}")
  list(FILTER lines EXCLUDE REGEX "[Rr][Ee][Mm]")
  list(GET lines 0 line)
  string(REGEX REPLACE "^.*${keyword}. *" "" name "${line}")
  set(${result} "${name}" PARENT_SCOPE)
endfunction()

# The layout is that of common/courses_file.h; the mode is the one the programs give a new file.
function(write_course_list folder script)
  get_filename_component(base "${script}" NAME_WE)
  padded(base "${base}" 8)
  course_name(name "${script}")
  padded(name "${name}" 30)
  padded(contents "${base}${name}" 3800)
  file(WRITE "${folder}/COURSES.GRV" "${contents}")

  set(rights OWNER_READ OWNER_WRITE)
  finds(shared "${folder}" -maxdepth 0 -perm -g+w)
  if(shared)
    list(APPEND rights GROUP_READ GROUP_WRITE)
  endif()
  file(CHMOD "${folder}/COURSES.GRV" PERMISSIONS ${rights})
endfunction()

function(install_course script)
  get_filename_component(folder "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}" ABSOLUTE)
  get_filename_component(name "${script}" NAME)
  file(MAKE_DIRECTORY "${folder}")

  lacks(no_script "${folder}" "${name}")
  if(no_script)
    # Dated now, so that an index left over from an earlier script counts as stale.
    configure_file("${script}" "${folder}/${name}" COPYONLY NO_SOURCE_PERMISSIONS)
  endif()
  lacks(no_list "${folder}" COURSES.GRV)
  if(no_list)
    write_course_list("${folder}" "${script}")
  endif()
endfunction()
