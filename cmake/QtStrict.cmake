# SPDX-FileCopyrightText: 2026 Lexora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# lexora_strict_qt(TARGET ...)
# Builds the targets' own sources without Qt's implicit conversions from 8-bit strings, so that every
# text says how it is encoded, and without the Qt API deprecated up to the Qt the suite is built with.
function(lexora_strict_qt)
  foreach(target IN LISTS ARGN)
    target_compile_definitions(${target} PRIVATE
      QT_NO_CAST_FROM_ASCII
      QT_DISABLE_DEPRECATED_UP_TO=0x060400
      # Qt 6.4 knows the setting by this older name only.
      QT_DISABLE_DEPRECATED_BEFORE=0x060400)
  endforeach()
endfunction()
