# Shared by the scripts beside it, which all work from the project's root.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# need PACKAGE...: installs those of the Debian packages that are missing.
need() {
  local package missing=() sudo=()
  for package; do
    [[ $(dpkg-query -Wf '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] ||
      missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  ((EUID == 0)) || sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -qq -y --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
  cmake --preset "$1" --log-level=WARNING >/dev/null
  ninja -C "build/$1" "${@:2}"
}

# start_wine NAME: a Wine prefix of its own under build/, with the 64-bit DLL registered.
# It stops with the script, as do the script's background jobs.
start_wine() {
  export WINEPREFIX=$PWD/build/wine-$1 WINEDEBUG=-all LC_ALL=C.UTF-8
  # No prompts to download anything, no desktop menus, and no debugger to wait on after a crash.
  export WINEDLLOVERRIDES='mscoree,mshtml,winemenubuilder.exe,winedbg.exe='
  unset DISPLAY
  mkdir -p "$WINEPREFIX"
  wineserver -p || { echo "$WINEPREFIX is in use" >&2 && return 1; }
  trap 'jobs -p | xargs -r kill 2>/dev/null || true; wineserver -k; wineserver -w' EXIT
  # Wine's services inherit this output, and would hold a pipe open.
  wine wineboot >"$WINEPREFIX.log" 2>&1
  wine regsvr32 /s build/win64/ZelmoraTranslate.dll
}

# serve_shop PORT: serves the sample in the background, and sets $address once it answers.
serve_shop() {
  cp examples/shop/ZelmoraTranslate.INI "$WINEPREFIX/drive_c/windows/"
  address=http://127.0.0.1:$1/default.asp
  printf '*.asp:%s\n' "$PWD/host/run-page" >"$WINEPREFIX.httpd.conf"
  busybox httpd -f -p "127.0.0.1:$1" -h examples/shop -c "$WINEPREFIX.httpd.conf" &
  curl -fsS -o /dev/null --noproxy '*' --retry 10 --retry-connrefused --retry-delay 1 \
    "$address" 2>/dev/null && kill -0 $! || { echo "The shop is not served at $address" >&2 && return 1; }
}

need cmake ninja-build g++-mingw-w64-x86-64-posix wine wine64 wine64-tools libwine-dev googletest \
  busybox curl
