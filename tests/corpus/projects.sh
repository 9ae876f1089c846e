# The programs of the shared corpus and how each is checked as one program,
# as the corpus README says.  Sourced by the corpus scripts:
#   corpus_projects           the projects, in order
#   corpus_setup PROJECT      sets corpus_dir (the folder to run in, relative
#                             to the project's folder), corpus_files (the .c
#                             files, relative to it; a glob) and corpus_flags
# mujs: jsgc.c and jsintern.c each hold a C99 declaration after a statement,
# which Garvek reports as a parse error, so they are left out.
corpus_projects="zlib lua parson yajl mujs lz4 fe microui hoedown libtommath http-parser sqlite-shell"

corpus_setup() {
  corpus_dir=.
  corpus_files='*.c'
  corpus_flags=()
  case $1 in
    lua) corpus_flags=(-DLUA_USE_C89) ;;
    yajl) corpus_dir=src; corpus_flags=(-I../inc) ;;
    mujs) corpus_files='jsarray.c jsboolean.c jsbuiltin.c jscompile.c jsdate.c jsdtoa.c jserror.c jsfunction.c jslex.c jsmath.c jsnumber.c jsobject.c json.c jsparse.c jsproperty.c jsregexp.c jsrepr.c jsrun.c jsstate.c jsstring.c jsvalue.c utf.c regexp.c'
          corpus_flags=(+posixlib) ;;
    lz4) corpus_files='lz4.c lz4hc.c lz4frame.c xxhash.c' ;;
    hoedown) corpus_files='src/*.c bin/hoedown.c'; corpus_flags=(-Isrc +posixlib) ;;
    libtommath) corpus_flags=(+posixlib) ;;
    http-parser) corpus_files='http_parser.c' ;;
    sqlite-shell) corpus_files='shell.c' ;;
  esac
}
