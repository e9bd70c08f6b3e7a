# SPDX-FileCopyrightText: 2026 Lexora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# A few libraries that only some actions need (reading a spreadsheet, speaking) are loaded when first used
# rather than linked, so that the programs' start does not pay for loading them. The code names them by the
# name they are installed under (their soname), taken here from the library found at build time.
#   lexora_library_soname(VARIABLE LIBRARY_FILE STEM)   e.g. STEM "libzip" gives "libzip.so.4"
function(lexora_library_soname variable library_file stem)
  file(REAL_PATH "${library_file}" real)
  string(REGEX MATCH "${stem}\\.so\\.[0-9]+" soname "${real}")
  if(NOT soname)
    message(FATAL_ERROR "cannot tell the installed name of ${stem} from ${real}")
  endif()
  set(${variable} "${soname}" PARENT_SCOPE)
endfunction()
