#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Signs what ships for Windows as a publisher would, with a throwaway certificate made
here, in the two builds of the reproducibility check, and checks:
- the program, the uninstaller and the installer each carry a signature that verifies
  (osslsigncode verify), and a signed file with one byte changed does not verify;
- signed from a PKCS#12 file, everything that ships is the same bytes in both builds;
- signed through a PKCS#11 token (SoftHSM, a software token) it verifies too;
- with an RFC 3161 time stamp (from a time-stamp server of the test's own) it verifies, and
  the installer differs from the one without: a time stamp is the server's signature of the
  moment, which is not the same twice, so time-stamped files are not reproducible.
Last it builds the first folder's files again unsigned, as they were.

    signing_round.py BUILD-FOLDER OTHER-BUILD-FOLDER

Needs osslsigncode, openssl, softhsm2 and libengine-pkcs11-openssl (scripts/install-deps.sh
windows), and the build environment of scripts/release-environment.sh.
"""

import http.server
import os
import shutil
import subprocess
import sys
import tempfile
import threading

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "support"))
from checks import check, main  # noqa: E402

SOURCE = os.path.join(HERE, "..", "..")
SOFTHSM = "/usr/lib/softhsm/libsofthsm2.so"  # Debian's softhsm2, on 12 and 13


def openssl(*arguments, folder):
    subprocess.run(["openssl", *arguments], cwd=folder, check=True, capture_output=True)


def certificates(folder):
    """A throwaway CA, a code-signing certificate with its key in a PKCS#12 file and on a
    SoftHSM token, and a time-stamping certificate, all from that CA."""
    openssl("req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", "ca.key", "-out", "ca.pem",
            "-days", "2", "-subj", "/CN=Tallywick throwaway CA",
            "-addext", "basicConstraints=critical,CA:TRUE",
            "-addext", "keyUsage=critical,keyCertSign,cRLSign", folder=folder)
    for name, usage in (("sign", "codeSigning"), ("tsa", "critical,timeStamping")):
        openssl("req", "-newkey", "rsa:2048", "-nodes", "-keyout", f"{name}.key", "-out",
                f"{name}.csr", "-subj", f"/CN=Tallywick throwaway {name}", folder=folder)
        with open(os.path.join(folder, f"{name}.ext"), "w") as extensions:
            extensions.write("basicConstraints=CA:FALSE\nkeyUsage=critical,digitalSignature\n"
                             f"extendedKeyUsage={usage}\n")
        openssl("x509", "-req", "-in", f"{name}.csr", "-CA", "ca.pem", "-CAkey", "ca.key",
                "-CAcreateserial", "-out", f"{name}.pem", "-days", "2", "-extfile", f"{name}.ext",
                folder=folder)
    with open(os.path.join(folder, "password"), "w") as password:
        password.write("throwaway\n")
    openssl("pkcs12", "-export", "-out", "sign.p12", "-inkey", "sign.key", "-in", "sign.pem",
            "-certfile", "ca.pem", "-passout", "file:password", folder=folder)
    # The same key on a software PKCS#11 token, as a hardware token or a cloud signing
    # service offers it.
    tokens = os.path.join(folder, "tokens")
    os.makedirs(tokens)
    with open(os.path.join(folder, "softhsm2.conf"), "w") as conf:
        conf.write(f"directories.tokendir = {tokens}\nobjectstore.backend = file\n"
                   "log.level = ERROR\n")
    os.environ["SOFTHSM2_CONF"] = os.path.join(folder, "softhsm2.conf")
    subprocess.run(["softhsm2-util", "--init-token", "--free", "--label", "tallywick", "--pin",
                    "4321", "--so-pin", "8765"], check=True, capture_output=True)
    openssl("pkcs8", "-topk8", "-nocrypt", "-in", "sign.key", "-out", "sign.p8", folder=folder)
    subprocess.run(["softhsm2-util", "--import", os.path.join(folder, "sign.p8"), "--token",
                    "tallywick", "--label", "signing", "--id", "01", "--pin", "4321"],
                   check=True, capture_output=True)
    with open(os.path.join(folder, "pin"), "w") as pin:
        pin.write("4321\n")


def time_stamp_server(folder):
    """An RFC 3161 time-stamp server on this machine, answering with openssl ts; returns
    its address."""
    with open(os.path.join(folder, "tsa.cnf"), "w") as conf:
        conf.write(f"""[ tsa ]
default_tsa = throwaway
[ throwaway ]
serial = {folder}/tsa-serial
signer_cert = {folder}/tsa.pem
certs = {folder}/ca.pem
signer_key = {folder}/tsa.key
signer_digest = sha256
default_policy = 1.2.3.4.1
digests = sha256, sha384, sha512
accuracy = secs:1
ess_cert_id_alg = sha256
""")
    with open(os.path.join(folder, "tsa-serial"), "w") as serial:
        serial.write("01\n")

    class TimeStamps(http.server.BaseHTTPRequestHandler):
        def do_POST(self):
            query = os.path.join(folder, "tsa-query")
            with open(query, "wb") as written:
                written.write(self.rfile.read(int(self.headers["Content-Length"])))
            reply = subprocess.run(["openssl", "ts", "-reply", "-config", f"{folder}/tsa.cnf",
                                    "-queryfile", query, "-out", "/dev/stdout"],
                                   capture_output=True).stdout
            self.send_response(200)
            self.send_header("Content-Type", "application/timestamp-reply")
            self.send_header("Content-Length", str(len(reply)))
            self.end_headers()
            self.wfile.write(reply)

        def log_message(self, *arguments):
            pass

    server = http.server.HTTPServer(("127.0.0.1", 0), TimeStamps)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return f"http://127.0.0.1:{server.server_port}/"


def shipped(build):
    with open(os.path.join(build, "shipped-files.txt")) as listed:
        return [os.path.join(build, name) for name in listed.read().split()]


def make(build, signing):
    """Makes what ships in build, signed as the environment names, and checks that every
    program in it verifies."""
    env = {name: value for name, value in os.environ.items()
           if not name.startswith("TALLYWICK_SIGN_")}
    env.update(signing)
    done = subprocess.run(["cmake", "--build", build, "--target", "installer", "portable"],
                          env=env, capture_output=True, text=True)
    check(done.returncode == 0, f"making what ships in {build} failed:\n{done.stdout[-3000:]}")
    return done.stdout


def verifies(program, ca):
    return subprocess.run(["osslsigncode", "verify", "-CAfile", ca, "-TSA-CAfile", ca,
                           "-in", program], capture_output=True).returncode == 0


def run(build, other):
    work = tempfile.mkdtemp(prefix="tallywick-signing.")
    try:
        certificates(work)
        ca = os.path.join(work, "ca.pem")
        pkcs12 = {"TALLYWICK_SIGN_PKCS12": os.path.join(work, "sign.p12"),
                  "TALLYWICK_SIGN_PASSWORD_FILE": os.path.join(work, "password"),
                  "TALLYWICK_SIGN_CA_FILE": ca}
        programs = [f for f in shipped(build) if f.endswith(".exe")]
        check(len(programs) == 3, f"three programs ship: {programs}")

        for folder in (build, other):
            said = make(folder, pkcs12)
            check(said.count("Signed and verified") == 3, f"three files signed in {folder}")
        for program in programs:
            check(verifies(program, ca), f"{program} signed from a PKCS#12 file does not verify")
        compared = subprocess.run(["bash", os.path.join(SOURCE, "scripts", "compare-builds.sh"),
                                   build, other], capture_output=True, text=True)
        check(compared.returncode == 0,
              f"signed, the two builds differ:\n{compared.stdout}{compared.stderr}")
        print("ok - signed from a PKCS#12 file: " + ", ".join(map(os.path.basename, programs)) +
              " verify, and everything that ships is the same in both builds")

        changed = os.path.join(work, "changed.exe")
        shutil.copy(programs[-1], changed)
        with open(changed, "r+b") as tampered:
            tampered.seek(4096)
            byte = tampered.read(1)
            tampered.seek(4096)
            tampered.write(bytes([byte[0] ^ 1]))
        check(not verifies(changed, ca), "a signed installer with one byte changed verifies")
        print("ok - a signed installer with one byte changed does not verify")

        signed = {program: open(program, "rb").read() for program in programs}
        make(build, {"TALLYWICK_SIGN_PKCS11_MODULE": SOFTHSM,
                     "TALLYWICK_SIGN_PKCS11_KEY": "pkcs11:token=tallywick;object=signing;type=private",
                     "TALLYWICK_SIGN_CERTIFICATE": os.path.join(work, "sign.pem"),
                     "TALLYWICK_SIGN_PASSWORD_FILE": os.path.join(work, "pin"),
                     "TALLYWICK_SIGN_CA_FILE": ca})
        for program in programs:
            check(verifies(program, ca), f"{program} signed through a PKCS#11 token does not verify")
        print("ok - signed through a PKCS#11 token, every program verifies")

        make(build, {**pkcs12, "TALLYWICK_SIGN_TIMESTAMP_URL": time_stamp_server(work)})
        for program in programs:
            check(verifies(program, ca), f"{program} with a time stamp does not verify")
            said = subprocess.run(["osslsigncode", "verify", "-CAfile", ca, "-TSA-CAfile", ca,
                                   "-in", program], capture_output=True, text=True).stdout
            check("Timestamp Server Signature verification: ok" in said,
                  f"{program} has no time stamp that verifies:\n{said}")
        installer = programs[2]
        check(open(installer, "rb").read() != signed[installer],
              "the time-stamped installer is the same as the one without a time stamp")
        print("ok - time-stamped, every program verifies; time-stamped files differ from run "
              "to run, since the time stamp is the server's own signature of the moment")
    finally:
        unsigned = make(build, {})
        shutil.rmtree(work)
    check("Not signed" in unsigned and "Signed and verified" not in unsigned,
          f"the files left in {build} are not made unsigned again:\n{unsigned}")


if __name__ == "__main__":
    sys.exit(main(run, __doc__, (2,)))
