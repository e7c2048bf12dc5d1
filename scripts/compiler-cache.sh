# shellcheck shell=bash
# Sourced by the build scripts, from the top of the tree. Where ccache is installed, every compiler
# command of a new build folder goes through it. Paths are taken relative to this tree, so that a
# clone inside it (the README check's) finds the entries of the test command's own builds.
if command -v ccache >/dev/null; then
  export CMAKE_CXX_COMPILER_LAUNCHER=ccache
  export CCACHE_BASEDIR=$PWD
  # Build folders of other names and places share entries too; the debugging information then
  # names the folder that compiled first.
  export CCACHE_NOHASHDIR=1
fi
