# shellcheck shell=bash
# The README's install block, which scripts run word for word as a user would:
#   source "$(dirname "${BASH_SOURCE[0]}")/../scripts/lib/readme.sh"

# readme_install_block README: the block, the indented lines that follow the heading
# "## Install and uninstall", without their indent.
readme_install_block() {
    awk '/^## Install and uninstall/ { found = 1; next }
         found && /^    / { print substr($0, 5); started = 1; next }
         started { exit }' "$1"
}

# readme_package_steps README: the block's steps that build the program and make its package,
# that is all but its apt commands (with their continued lines), which change the system.
readme_package_steps() {
    readme_install_block "$1" |
        awk '/^apt / { apt = 1 }
             !apt { print }
             apt && !/\\$/ { apt = 0 }'
}
