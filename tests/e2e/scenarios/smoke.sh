# The program starts, shows its main window and ends cleanly through the close box, asking
# nothing since nothing is unsaved.
# shellcheck source=../lib.sh
source "$(dirname "$0")/../lib.sh"

start_app

# The window is mapped before Qt paints it: take shots until it shows more than a few
# colours (the emblem alone has dozens), then keep the last one.
shot="$E2E_WORK/shot-main.png"
end=$((SECONDS + WAIT_SECONDS))
until import -window "$MAIN" "$shot" && (($(identify -format '%k' "$shot") > 50)); do
    ((SECONDS < end)) || fail "the main window was not painted"
    sleep 0.1
done

close_window "$MAIN"
expect_exit 0
