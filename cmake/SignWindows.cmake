# SPDX-License-Identifier: GPL-3.0-or-later
# Signs a Windows program with the publisher's code-signing certificate, when one is given,
# and checks the signature:
#   cmake -DFILE=<program> [-DKEEP=<copy>] -P <build>/SignWindows.cmake
# The build folder's copy is this file with the project's home address filled in
# (cmake/WindowsRelease.cmake), which every signature names.
# The certificate is given in the environment (the README says what to buy and set up):
#   TALLYWICK_SIGN_PKCS12          a PKCS#12 file holding the certificate and its key;
#   or, for a key on a PKCS#11 token (a hardware token or a cloud signing service):
#   TALLYWICK_SIGN_PKCS11_MODULE   the token's PKCS#11 module,
#   TALLYWICK_SIGN_PKCS11_KEY      the key on it (a pkcs11: URI), and
#   TALLYWICK_SIGN_CERTIFICATE     the certificate with its chain (PEM);
#   TALLYWICK_SIGN_PASSWORD_FILE   a file holding the PKCS#12 password or the token's PIN;
#   TALLYWICK_SIGN_TIMESTAMP_URL   an RFC 3161 time-stamp server, so that the signature stays
#                                  valid after the certificate expires;
#   TALLYWICK_SIGN_CA_FILE         the certificates the signature and the time stamp are
#                                  checked against (the system's by default).
# Without a certificate the program stays unsigned. The signing time is the source's
# (SOURCE_DATE_EPOCH), so without a time stamp the same program signed with the same key
# gives the same bytes; a time stamp, the time-stamp server's own signature, differs each time.
# With KEEP, the file as signed (or not) is also copied there.
set(environment PKCS12 PKCS11_MODULE PKCS11_KEY CERTIFICATE PASSWORD_FILE TIMESTAMP_URL CA_FILE)
foreach(name IN LISTS environment)
    set(${name} "$ENV{TALLYWICK_SIGN_${name}}")
endforeach()

if(PKCS12)
    set(key -pkcs12 "${PKCS12}")
elseif(PKCS11_MODULE AND PKCS11_KEY AND CERTIFICATE)
    # A pkcs11: URI holds semicolons, which must not split it into list items.
    string(REPLACE ";" "\\;" PKCS11_KEY "${PKCS11_KEY}")
    set(key -pkcs11module "${PKCS11_MODULE}" -key "${PKCS11_KEY}" -certs "${CERTIFICATE}")
elseif(PKCS11_MODULE OR PKCS11_KEY OR CERTIFICATE)
    message(FATAL_ERROR "Signing with a PKCS#11 token needs TALLYWICK_SIGN_PKCS11_MODULE, "
                        "TALLYWICK_SIGN_PKCS11_KEY and TALLYWICK_SIGN_CERTIFICATE")
endif()

if(key)
    find_program(OSSLSIGNCODE osslsigncode)
    if(NOT OSSLSIGNCODE)
        message(FATAL_ERROR "Signing needs osslsigncode (Debian: osslsigncode)")
    endif()
    set(options -h sha256 -n Tallywick -i @PROJECT_HOMEPAGE_URL@)
    if(PASSWORD_FILE)
        list(APPEND options -readpass "${PASSWORD_FILE}")
    endif()
    if(DEFINED ENV{SOURCE_DATE_EPOCH})
        list(APPEND options -time "$ENV{SOURCE_DATE_EPOCH}")
    endif()
    if(TIMESTAMP_URL)
        list(APPEND options -ts "${TIMESTAMP_URL}")
    endif()
    set(signed "${FILE}.signed")
    file(REMOVE "${signed}")
    execute_process(COMMAND "${OSSLSIGNCODE}" sign ${key} ${options} -in "${FILE}" -out "${signed}"
                    RESULT_VARIABLE failed OUTPUT_VARIABLE said ERROR_VARIABLE said)
    if(failed)
        file(REMOVE "${signed}")
        message(FATAL_ERROR "osslsigncode could not sign ${FILE}:\n${said}")
    endif()
    set(check)
    if(CA_FILE)
        set(check -CAfile "${CA_FILE}" -TSA-CAfile "${CA_FILE}")
    endif()
    execute_process(COMMAND "${OSSLSIGNCODE}" verify ${check} -in "${signed}"
                    RESULT_VARIABLE failed OUTPUT_VARIABLE said ERROR_VARIABLE said)
    if(failed)
        file(REMOVE "${signed}")
        message(FATAL_ERROR "the signature of ${FILE} does not verify:\n${said}")
    endif()
    file(RENAME "${signed}" "${FILE}")
    get_filename_component(name "${FILE}" NAME)
    message(STATUS "Signed and verified: ${name}")
endif()

if(KEEP)
    file(COPY_FILE "${FILE}" "${KEEP}")
endif()
