#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Lexora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Tries the Debian package as a new user would: installs it into a fresh Debian 12 root (made once with
# debootstrap, kept pristine under the build folder and copied for every check), then, as a user with an
# empty home folder under a virtual display, starts each program from its desktop entry's Exec line and
# checks that its window shows, that the per-user folder holds the samples, and that F1, the key of
# "Help"/"About"/"Pomocník", opens the help pages (with no handler for HTML there, in the program's own
# help window). Run as root:
#   scripts/check-package.sh DEB [BUILD_DIR]
set -euo pipefail
if (($# < 1 || $# > 2)); then
  echo "usage: scripts/check-package.sh DEB [BUILD_DIR]" >&2
  exit 2
fi
deb=$(realpath "$1")
cd "$(dirname "$0")/.."
base=$(realpath "${2:-build}")/fresh-root
pristine=$base/pristine
root=$base/root

if [[ ! -x $pristine/bin/bash ]]; then
  mirror=$(awk '/^URIs:/{print $2; exit}' /etc/apt/sources.list.d/debian.sources 2>/dev/null || true)
  [[ -n $mirror ]] || mirror=$(awk '/^deb /{print $2; exit}' /etc/apt/sources.list)
  echo "check-package.sh: making a pristine Debian 12 root in $pristine (once) ..."
  rm -rf --one-file-system "$pristine.partial"
  debootstrap --variant=minbase bookworm "$pristine.partial" "$mirror" >"$base.debootstrap.log" 2>&1 ||
    { echo "check-package.sh: debootstrap failed; see $base.debootstrap.log" >&2; exit 1; }
  mv "$pristine.partial" "$pristine"
fi

mounts=(proc sys dev dev/pts)
started=()
unmount() {
  local m
  # What the check started ends with it, each by its own process id.
  ((${#started[@]})) && kill "${started[@]}" 2>/dev/null || true
  for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do
    m=$root/${mounts[i]}
    if mountpoint -q "$m"; then umount "$m" || umount -l "$m"; fi
  done
}
trap unmount EXIT
unmount
rm -rf --one-file-system "$root"  # never into a mount left behind
cp -a "$pristine" "$root"
for m in "${mounts[@]}"; do mount --bind "/$m" "$root/$m"; done
cp /etc/resolv.conf "$root/etc/resolv.conf"
cp "$deb" "$root/tmp/lexora.deb"

inside() { chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 "$@"; }
# Without the recommended packages, so that the package's own dependencies are shown to be enough; the
# display and the tool that drives it are the check's, not the package's.
echo "check-package.sh: installing the package ..."
inside bash -c 'export DEBIAN_FRONTEND=noninteractive; apt-get update -q && apt-get install -y -q --no-install-recommends /tmp/lexora.deb xvfb xauth xdotool' \
  >"$base/install.log" 2>&1 || { tail -n 30 "$base/install.log" >&2; exit 1; }

inside useradd --no-create-home --shell /bin/bash pupil
inside install -d -o pupil -g pupil -m 700 /home/pupil /tmp/runtime-pupil
inside bash -c 'Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>/tmp/display 2>/tmp/xvfb.log & echo $! >/tmp/xvfb.pid'
started=("$(cat "$root/tmp/xvfb.pid")")
for _ in $(seq 100); do [[ -s $root/tmp/display ]] && break; sleep 0.1; done
display=:$(tr -d '\n' <"$root/tmp/display")
as_pupil() {
  chroot --userspec=pupil:pupil "$root" /usr/bin/env -i PATH=/usr/bin:/bin HOME=/home/pupil USER=pupil LANG=C.UTF-8 \
    XDG_RUNTIME_DIR=/tmp/runtime-pupil DISPLAY="$display" "$@"
}
xdo() { inside env DISPLAY="$display" xdotool "$@"; }

status=0
fail() { echo "check-package.sh: $*" >&2; status=1; }
# check PROGRAM TITLE HELP_TITLE: starts the program from its desktop entry and checks it; the titles are
# xdotool's regular expressions.
check() {
  local program=$1 title=$2 help=$3 entry exec window
  entry=$root/usr/share/applications/sk.lexora.$program.desktop
  exec=$(sed -n 's/^Exec=//p' "$entry")
  exec=${exec//%[fFuU]/}
  as_pupil bash -c "cd /home/pupil && exec $exec" >"$base/$program.log" 2>&1 &
  started+=($!)
  if ! window=$(inside timeout 60 env DISPLAY="$display" xdotool search --sync --onlyvisible --name "$title"); then
    fail "$program: no window \"$title\" from \"$exec\" (log: $base/$program.log)"
    return
  fi
  window=${window%%$'\n'*}
  echo "$program: \"$exec\" shows \"$title\""
  xdo windowfocus "$window" sleep 0.5 key F1
  if inside timeout 30 env DISPLAY="$display" xdotool search --sync --onlyvisible --name "$help" >/dev/null; then
    echo "$program: F1 shows the help page \"$help\""
  else
    fail "$program: F1 showed no help page \"$help\" (log: $base/$program.log)"
  fi
  xdo search --onlyvisible --name "$help" windowclose %@ 2>/dev/null || true
}

check Lexora '^Lexora$' '^Lexora .* sk.*anie slov.*ok$'
# The samples, as the package installs them, are all in the per-user folder now.
expected=$(cd "$root/usr/share/lexora/samples" && find . | sort)
actual=$(cd "$root/home/pupil/.local/share/Lexora" 2>/dev/null && find . | sort) || true
if [[ -n $expected && $expected == "$actual" ]]; then
  echo "per-user folder: holds the $(cd "$root/usr/share/lexora/samples" && find . -type f | wc -l) sample files"
else
  fail "the per-user folder ~/.local/share/Lexora does not hold the samples: $(diff <(echo "$expected") <(echo "$actual") | head -n 5)"
fi
check Vortana '^Vortana$' '^Vortana .* rie.*osemsmeroviek$'
check Tarvik '^Tarvik$' '^Tarvik .* po.*tov.* smerovacie .*sla$'

if ((status == 0)); then
  echo "check-package.sh: the package works on a fresh Debian 12"
  # The tried root is kept only when something failed, to look into.
  unmount
  rm -rf --one-file-system "$root"
fi
exit $status
