# Run by CPack before it packs: makes every staged folder rwxr-xr-x, as Debian's folders are.
# The install makes its folders as the umask of whoever builds lets it, rwx------ under 077 or
# rwxrwxr-x under 002, and the package would carry those; its files' modes are the install's own.
file(CHMOD_RECURSE "${CPACK_TEMPORARY_INSTALL_DIRECTORY}" DIRECTORY_PERMISSIONS
     OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
