# Shared by the scripts beside it, which all work from the project's root.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# need PACKAGE...: installs those of the Debian packages that are missing. A package for another
# architecture (wine32:i386) brings that architecture in first.
need() {
  local package missing=() sudo=()
  for package; do
    [[ $(dpkg-query -Wf '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] ||
      missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  ((EUID == 0)) || sudo=(sudo)
  for package in "${missing[@]}"; do
    [[ $package != *:* ]] || dpkg --print-foreign-architectures | grep -qx "${package#*:}" ||
      "${sudo[@]}" dpkg --add-architecture "${package#*:}"
  done
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -qq -y --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
  cmake --preset "$1" --log-level=WARNING >/dev/null
  ninja -C "build/$1" "${@:2}"
}

# run PRESET PROGRAM [ARGUMENT...]: runs a Windows program under the Wine loader of the preset's
# bitness. A program without a folder is one of Windows' own, of that bitness.
run() {
  local loader program=$2
  loader=$(sed -n 's/^CMAKE_CROSSCOMPILING_EMULATOR:[A-Z]*=//p' "build/$1/CMakeCache.txt")
  # A 64-bit prefix keeps its 32-bit programs in syswow64.
  [[ $program == */* ]] ||
    program="C:\\windows\\$([[ $1 == win32 ]] && echo syswow64 || echo system32)\\$program"
  "$loader" "$program" "${@:3}"
}

# start_wine NAME PRESET...: a Wine prefix of its own under build/, with the DLL of each preset
# registered by the regsvr32 of its bitness, as on a server with pools of both.
# It stops with the script, as do the script's background jobs.
start_wine() {
  export WINEPREFIX=$PWD/build/wine-$1 WINEDEBUG=-all LC_ALL=C.UTF-8
  # No prompts to download anything, no desktop menus, and no debugger to wait on after a crash.
  export WINEDLLOVERRIDES='mscoree,mshtml,winemenubuilder.exe,winedbg.exe='
  unset DISPLAY
  mkdir -p "$WINEPREFIX"
  wineserver -p || { echo "$WINEPREFIX is in use" >&2 && return 1; }
  trap 'jobs -p | xargs -r kill 2>/dev/null || true; wineserver -k; wineserver -w' EXIT
  # A prefix made before 32-bit Wine was installed cannot run 32-bit programs.
  if [[ -d $WINEPREFIX/drive_c/windows/system32 && ! -d $WINEPREFIX/drive_c/windows/syswow64 ]]; then
    wineserver -k && wineserver -w
    rm -rf "$WINEPREFIX" && mkdir "$WINEPREFIX" && wineserver -p
  fi
  # Wine's services inherit this output, and would hold a pipe open.
  wine wineboot >"$WINEPREFIX.log" 2>&1
  local preset
  for preset in "${@:2}"; do run "$preset" regsvr32.exe /s "build/$preset/ZelmoraTranslate.dll"; done
}

# serve_shop PORT PRESET: serves the sample through that preset's DLL in the background, and sets
# $address once it answers.
serve_shop() {
  cp examples/shop/ZelmoraTranslate.INI "$WINEPREFIX/drive_c/windows/"
  address=http://127.0.0.1:$1/default.asp
  printf '*.asp:%s\n' "$PWD/host/run-page" >"$WINEPREFIX.httpd.conf"
  SHOP_PRESET=$2 busybox httpd -f -p "127.0.0.1:$1" -h examples/shop -c "$WINEPREFIX.httpd.conf" &
  curl -fsS -o /dev/null --noproxy '*' --retry 10 --retry-connrefused --retry-delay 1 \
    "$address" 2>/dev/null && kill -0 $! || { echo "The shop is not served at $address" >&2 && return 1; }
}

need cmake ninja-build g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix wine wine64 wine32:i386 \
  wine64-tools libwine-dev googletest busybox curl
