# Sourced by the scripts that start Velarnix. The program keeps its saved
# formulas and logs in its own folder, so a test starts a copy of it in a
# folder of the test's own, laid out as the build tree and an installed tree
# are: bin/Velarnix, the sound module in lib/velarnix, the pictures and sound
# in Resources. The built program's folder is only read from, never opened
# beside the program.
#
#   copy_program VELARNIX SOUND_MODULE RESOURCES DEST  -> prints the copy's path
copy_program() {
  local velarnix=$1 sound=$2 resources=$3 dest=$4
  mkdir -p "$dest/bin" "$dest/lib/velarnix" "$dest/Resources"
  cp "$velarnix" "$dest/bin/Velarnix"
  cp "$sound" "$dest/lib/velarnix/"
  cp -R "$resources/." "$dest/Resources/"
  echo "$dest/bin/Velarnix"
}
