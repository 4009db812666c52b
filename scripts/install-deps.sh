#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the tests and the demo need.
set -euo pipefail
SUDO=""
if [ "$(id -u)" != 0 ]; then SUDO=sudo; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update
$SUDO apt-get install -y --no-install-recommends \
  build-essential cmake ninja-build pkg-config \
  libgtest-dev libgmock-dev libbenchmark-dev \
  libfreeimage-dev libsodium-dev libwxgtk3.2-dev \
  libxlsxwriter-dev libzip-dev python3-openpyxl python3-docx python3-html5lib \
  xvfb xauth imagemagick openbox \
  clang libclang-rt-14-dev lld
